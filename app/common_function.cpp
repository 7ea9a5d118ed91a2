/*
 * Stateless text helpers; the two name getters check their number, turn it into a string-table id
 * and share one lookup through the plugged-in manager.
 */
#include "app/common_function.h"

#include "app/define/string_define.h"

namespace Framework::Common {

std::string CommonFunction::_SplitFileName(std::string_view strFilePath) {
    const std::size_t slash = strFilePath.rfind('/');
    std::string_view name = slash == std::string_view::npos ? strFilePath : strFilePath.substr(slash + 1);
    // Searched after the folders are cut, so a folder's dot cannot match; only the last dot
    // counts: "v1.2/song.a.mp3" gives "song.a".
    if (const std::size_t dot = name.rfind('.'); dot != std::string_view::npos) name = name.substr(0, dot);
    return std::string(name);
}

std::string CommonFunction::GetAnimName(DEFINE::eAnimState animState) {
    using DEFINE::eAnimState;
    switch (animState) {
        case eAnimState::ANIM_STATE_IDLE:
            return "Henry_idle";
        case eAnimState::ANIM_STATE_GOOD:
        case eAnimState::ANIM_STATE_GREAT:
            return "Henry_good";  // Great shows the Good clip
        case eAnimState::ANIM_STATE_PERFECT:
            return "Henry_perfect";
        case eAnimState::ANIM_STATE_BAD:
            return "Henry_bad";
        default:
            return {};
    }
}

std::string CommonFunction::StringTableText(std::uint32_t index) {
    // A cross-cast from Component to the text interface; PlugStringTable's constraints guarantee
    // both bases, and a null handle stays null.
    const auto* texts = dynamic_cast<const IStringTableTexts*>(_stringTable.Get());
    return texts ? texts->GetStringByStringTable(index) : std::string();
}

std::string CommonFunction::GetUnitCharacteristicString(int nIDX) {
    if (nIDX < 1 || nIDX > 4) return {};
    // 1 gives 4011 and 4 gives 4014; the ids must stay consecutive.
    return StringTableText(static_cast<std::uint32_t>(DEFINE::STRING_DEFINE::STRING_1 - 1 + nIDX));
}

std::string CommonFunction::GetUnitPropertyString(int nIDX) {
    // Without the upper bound, 11 would reach 4011, a characteristic's name.
    if (nIDX < 1 || nIDX > 10) return {};
    return StringTableText(static_cast<std::uint32_t>(DEFINE::STRING_DEFINE::STRING_21 - 1 + nIDX));
}

}  // namespace Framework::Common
