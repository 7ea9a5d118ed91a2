// Framework::Common::CommonData: the one shared scratch text builder. Every user empties it
// before use (TextClear), so no user may keep a view into it across a call to another.
#pragma once

#include <string>
#include <string_view>

#include "app/singleton.h"

namespace Framework::Common {

class CommonData : public Misc::Singleton<CommonData> {
public:
    static constexpr std::string_view kTypeName = "Framework.Common.CommonData";

    bool Initialize() { return true; }
    void Terminate() { ReleaseComponent(); }
    void TextClear() { m_sbText.clear(); }

    std::string m_sbText;

private:
    friend class Misc::Singleton<CommonData>;
    CommonData() = default;
};

}  // namespace Framework::Common
