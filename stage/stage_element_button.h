// Framework::UI::stStage: one element button of the stage map and the pictures it shows in its
// three states (completed: creature and name; next: name over the locked back with the stage
// gauge; locked: the back with the element number).
#pragma once

#include <cstdint>

#include "engine/object/handle.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace Framework::UI {

struct stStage {
    std::uint32_t _unitIDX = 0;
    engine::Handle<engine::Node> _objStage;
    engine::Handle<engine::Image> _imgEdge;
    engine::Handle<engine::Image> _imgName;
    engine::Handle<engine::Image> _imgGage;
    engine::Handle<engine::Image> _imgBack;
    engine::Handle<engine::Text> _txtName;

    void Init() { *this = stStage{}; }
    // Which parts show; a part the template lacks is skipped.
    void Show(bool edge, bool name, bool gauge, bool back, bool number) const;
    bool EdgeShown() const;
    bool NameShown() const;
    bool GaugeShown() const;
    bool BackShown() const;
    bool NumberShown() const;
};

}  // namespace Framework::UI
