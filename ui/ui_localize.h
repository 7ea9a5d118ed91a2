// Framework::UI::UILocalize: puts a UI text into its node's label when the template is made, in the
// running language. An index without a text leaves the label as the template wrote it.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/object/component.h"

namespace Framework::UI {

class UILocalize final : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "Framework.UI.UILocalize";
    std::string_view TypeName() const override { return kTypeName; }

    // Template attribute "index": the row of the UI text table, 0 or above.
    engine::Status Configure(engine::AttributeReader& attributes) override;
    void OnCreate() override;
    // A template may list the label after this component; it is there by the first frame.
    void OnStart() override;

    std::uint32_t TableIndex() const { return _tableIDX; }
    void SetTableIndex(std::uint32_t index) { _tableIDX = index; }

private:
    bool Apply();

    std::uint32_t _tableIDX = 0;
    bool _applied = false;
};

}  // namespace Framework::UI
