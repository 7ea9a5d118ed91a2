// The game language that a device language code stands for.
#pragma once

#include <string_view>

#include "app/define/game_enums.h"

namespace Framework::Progress {

// `code` is a BCP-47 tag such as "ko-KR" or "zh-Hant-TW" (POSIX forms like "pt_BR.UTF-8" too).
// Chinese is traditional for the Hant script or the regions TW, HK and MO, else simplified; a
// language the game has no texts for gives English.
DEFINE::eLanguage LanguageFromCode(std::string_view code);

}  // namespace Framework::Progress
