/*
 * Switches the parts of a stage button on and off through their nodes and reads the same state
 * back.
 */
#include "stage/stage_element_button.h"

#include "engine/object/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Framework::UI {
namespace {

template <typename T>
void SetShown(const engine::Handle<T>& part, bool shown) {
    if (T* found = part.Get()) found->GetNode().SetActive(shown);
}

// A missing part reads as not shown, matching SetShown, which skips it.
template <typename T>
bool Shown(const engine::Handle<T>& part) {
    const T* found = part.Get();
    return found && found->GetNode().ActiveSelf();
}

}  // namespace

// Sets all five parts on each call, so nothing of the previous state remains. The number is the
// text part _txtName, while the name is the picture _imgName.
void stStage::Show(bool edge, bool name, bool gauge, bool back, bool number) const {
    SetShown(_imgEdge, edge);
    SetShown(_imgName, name);
    SetShown(_imgGage, gauge);
    SetShown(_imgBack, back);
    SetShown(_txtName, number);
}

bool stStage::EdgeShown() const {
    return Shown(_imgEdge);
}
bool stStage::NameShown() const {
    return Shown(_imgName);
}
bool stStage::GaugeShown() const {
    return Shown(_imgGage);
}
bool stStage::BackShown() const {
    return Shown(_imgBack);
}
bool stStage::NumberShown() const {
    return Shown(_txtName);
}

}  // namespace Framework::UI
