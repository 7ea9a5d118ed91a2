/*
 * Fills a label from the UI text table in at most two tries: one on creation and, if the node had
 * no label then, another on start.
 */
#include "ui/ui_localize.h"

#include <string>

#include "app/game_types.h"
#include "engine/object/attribute_reader.h"
#include "engine/object/node.h"
#include "engine/ui/text.h"
#include "ui/localization_mgr.h"

namespace Framework::UI {

[[maybe_unused]] static const bool kRegistered = GameTypes::Add<UILocalize>();

engine::Status UILocalize::Configure(engine::AttributeReader& attributes) {
    int index = static_cast<int>(_tableIDX);
    // Read as a signed number so that a negative one can be refused; cast unchecked, -1 would
    // become index 4294967295.
    if (engine::Status read = attributes.Read("index", index); !read) return read;
    if (index < 0)
        return attributes.ErrorAt(
            "index", "the index of <UILocalize> must be 0 or above, not " + std::to_string(index));
    _tableIDX = static_cast<std::uint32_t>(index);
    return engine::Status::Success();
}

void UILocalize::OnCreate() {
    _applied = Apply();
}

void UILocalize::OnStart() {
    if (!_applied) _applied = Apply();
}

// The result tells whether a label was there, not whether a text was found, so a missing text is
// not tried again on start.
bool UILocalize::Apply() {
    engine::Text* label = GetNode().GetComponent<engine::Text>();
    if (!label) return false;
    const Localization::LocalizationMgr* texts = Localization::LocalizationMgr::RegisteredInstance();
    if (const std::string* text = texts ? texts->FindString(_tableIDX) : nullptr) label->SetText(*text);
    return true;
}

}  // namespace Framework::UI
