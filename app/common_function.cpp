#include "app/common_function.h"

#include "app/define/string_define.h"

namespace Framework::Common {

std::string CommonFunction::_SplitFileName(std::string_view strFilePath) {
    const std::size_t slash = strFilePath.rfind('/');
    std::string_view name = slash == std::string_view::npos ? strFilePath : strFilePath.substr(slash + 1);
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
    const auto* texts = dynamic_cast<const IStringTableTexts*>(_stringTable.Get());
    return texts ? texts->GetStringByStringTable(index) : std::string();
}

std::string CommonFunction::FormatStringTableText(std::uint32_t index,
                                                  std::initializer_list<std::string> values) {
    const std::string format = StringTableText(index);
    std::string text;
    // One pass over the format, so that a value is never read as a placeholder.
    for (std::size_t i = 0; i < format.size(); ++i) {
        const std::size_t close = format[i] == '{' ? format.find('}', i) : std::string::npos;
        if (close != std::string::npos && close == i + 2 && format[i + 1] >= '0' && format[i + 1] <= '9' &&
            static_cast<std::size_t>(format[i + 1] - '0') < values.size()) {
            text += *(values.begin() + (format[i + 1] - '0'));
            i = close;
        } else {
            text += format[i];
        }
    }
    return text;
}

std::string CommonFunction::GetUnitCharacteristicString(int nIDX) {
    if (nIDX < 1 || nIDX > 4) return {};
    return StringTableText(static_cast<std::uint32_t>(DEFINE::STRING_DEFINE::STRING_1 - 1 + nIDX));
}

std::string CommonFunction::GetUnitPropertyString(int nIDX) {
    if (nIDX < 1 || nIDX > 10) return {};
    return StringTableText(static_cast<std::uint32_t>(DEFINE::STRING_DEFINE::STRING_21 - 1 + nIDX));
}

}  // namespace Framework::Common
