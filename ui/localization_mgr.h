// Framework::Localization::LocalizationMgr: the texts of the running language, from the UI text
// table (labels in templates) and the string table (texts the code shows). The language is read
// from GameMgr at each lookup; English until GameMgr is there.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "app/common_function.h"
#include "app/component_singleton.h"

namespace Framework::Localization {

class LocalizationMgr final : public Misc::ComponentSingleton<LocalizationMgr>,
                              public Common::IStringTableTexts {
public:
    static constexpr std::string_view kTypeName = "Framework.Localization.LocalizationMgr";
    static constexpr std::size_t kLanguageCount = 10;
    using Texts = std::array<std::optional<std::string>, kLanguageCount>;

    std::string_view TypeName() const override { return kTypeName; }
    // Plugs itself in as the string table of the shared text helpers.
    void OnCreate() override { Common::CommonFunction::PlugStringTable(*this); }

    // Attaches under the root and reads the UI text table, which must be loaded by then.
    bool Initialize(engine::Node* refParent);
    void Terminate();

    // The UI text of `index` in the running language; null when the index or its text is missing.
    const std::string* FindString(std::uint32_t index) const;
    // The same, empty when missing.
    std::string GetString(std::uint32_t index) const;
    // The string table's text of `index` in the running language; empty, with an error line when
    // the row is missing.
    std::string GetStringByStringTable(std::uint32_t index) const override;

private:
    void BuildUiTexts();

    std::unordered_map<std::uint32_t, Texts> _dicUiLocalized;
};

}  // namespace Framework::Localization
