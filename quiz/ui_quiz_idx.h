// Framework::UI::UIQuizIDX: names the quiz kind behind one of the stage map's quiz buttons. The
// template sets it; the map reads it when it registers the buttons. It does nothing of its own.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/object/component.h"

namespace Framework::UI {

class UIQuizIDX final : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "Framework.UI.UIQuizIDX";
    std::string_view TypeName() const override { return kTypeName; }

    // Template attribute "quizKindIDX": the row of the quiz kind table, 0 or above.
    engine::Status Configure(engine::AttributeReader& attributes) override;

    std::uint32_t _quizKindIDX = 0;
};

}  // namespace Framework::UI
