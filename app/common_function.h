// Framework::Common::CommonFunction: text helpers that several screens share.
#pragma once

#include <string>
#include <string_view>

#include "app/define/game_enums.h"
#include "app/singleton.h"

namespace Framework::Common {

class CommonFunction : public Misc::Singleton<CommonFunction> {
public:
    static constexpr std::string_view kTypeName = "Framework.Common.CommonFunction";

    // The file name without folders and extension: "Sound/song_01.mp3" gives "song_01".
    static std::string _SplitFileName(std::string_view strFilePath);
    // The play screen character's clip for a judgement; empty for any other value.
    static std::string GetAnimName(DEFINE::eAnimState animState);
    // Names of the characteristics 1 to 4 and the properties 1 to 10 in the current language;
    // empty for any other value.
    static std::string GetUnitCharacteristicString(int nIDX);
    static std::string GetUnitPropertyString(int nIDX);

private:
    friend class Misc::Singleton<CommonFunction>;
    CommonFunction() = default;
};

}  // namespace Framework::Common
