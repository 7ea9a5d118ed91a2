/*
 * Turns a number of seconds into text by choosing one of three table strings by size and filling
 * in whole units.
 */
#include "stage/play_time_text.h"

#include "app/define/string_define.h"
#include "ui/label_text.h"
#include "ui/string_format.h"

namespace Framework::Stage {
namespace {

using DEFINE::STRING_DEFINE;

std::string Text(int index) {
    return Localization::LocalizationMgr::Instance().GetStringByStringTable(
        static_cast<std::uint32_t>(index));
}

}  // namespace

std::string PlayTimeText(int seconds) {
    using std::to_string;
    // The largest unit is tested first. 3725 seconds give 3725 / 3600 = 1, then 125 / 60 = 2, and
    // 5 left over.
    if (seconds >= 3600)
        return UI::FormatString(
            Text(STRING_DEFINE::STRING_16),
            {to_string(seconds / 3600), to_string(seconds % 3600 / 60), to_string(seconds % 60)});
    if (seconds >= 60)
        return UI::FormatString(Text(STRING_DEFINE::STRING_17),
                                {to_string(seconds / 60), to_string(seconds % 60)});
    return UI::FormatString(Text(STRING_DEFINE::STRING_18), {to_string(seconds)});
}

}  // namespace Framework::Stage
