// Small text helpers the screens and popups share: a label that may be missing from its template,
// and a text of the string table in the running language.
#pragma once

#include <string>
#include <utility>

#include "engine/object/handle.h"
#include "engine/ui/text.h"
#include "ui/localization_mgr.h"

namespace Framework::UI {

// Sets the label's text; a label the template lacks is skipped.
inline void SetLabel(const engine::Handle<engine::Text>& label, std::string text) {
    if (engine::Text* found = label.Get()) found->SetText(std::move(text));
}

inline std::string StringByStringTable(int index) {
    return Localization::LocalizationMgr::Instance().GetStringByStringTable(
        static_cast<std::uint32_t>(index));
}

}  // namespace Framework::UI
