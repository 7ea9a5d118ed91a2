// Framework::Common::CommonFunction: text helpers that several screens share.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/define/game_enums.h"
#include "app/singleton.h"
#include "engine/object/component.h"
#include "engine/object/handle.h"

namespace Framework::Common {

// What the text helpers ask of the localisation manager, which plugs itself in when it is made.
class IStringTableTexts {
public:
    virtual std::string GetStringByStringTable(std::uint32_t index) const = 0;

protected:
    ~IStringTableTexts() = default;
};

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

    template <typename Manager>
    requires std::derived_from<Manager, engine::Component> && std::derived_from<Manager, IStringTableTexts>
    static void PlugStringTable(Manager& manager) { _stringTable = &manager; }

private:
    friend class Misc::Singleton<CommonFunction>;
    CommonFunction() = default;
    // The string table's text of `index`; empty while no localisation manager is plugged in.
    static std::string StringTableText(std::uint32_t index);

    static inline engine::Handle<engine::Component> _stringTable;
};

}  // namespace Framework::Common
