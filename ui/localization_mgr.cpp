/*
 * Looks a text up by its index and then by the running language. The UI texts are copied from
 * their table into a map at initialization, while a string table row is fetched on each call. Both
 * paths end in the same pick by language, so a changed language shows at the next lookup without a
 * rebuild.
 */
#include "ui/localization_mgr.h"

#include "engine/core/log.h"
#include "progress/game_mgr.h"
#include "tables/data_table_mgr.h"
#include "tables/table_helper.h"

namespace Framework::Localization {
namespace {

std::size_t RunningLanguage() {
    const GameMgr* game = GameMgr::RegisteredInstance();
    return game ? static_cast<std::size_t>(game->Language()) : 0;
}

// Null both for a language number past the array's end and for a text the row leaves unset; with
// 10 texts, language 10 gives null.
template <std::size_t Count>
const std::string* InRunningLanguage(const std::array<std::optional<std::string>, Count>& texts) {
    const std::size_t language = RunningLanguage();
    return language < Count && texts[language] ? &*texts[language] : nullptr;
}

}  // namespace

bool LocalizationMgr::Initialize(engine::Node* refParent) {
    if (!ValidateComponent(refParent)) return false;
    SetHideFlags(engine::HideFlags::None);
    BuildUiTexts();
    return true;
}

void LocalizationMgr::Terminate() {
    ReleaseComponent();
}

// The first row of an index wins, as in the table itself.
void LocalizationMgr::BuildUiTexts() {
    // Cleared before the table is looked for, so no texts of an earlier run stay behind when there
    // is none.
    _dicUiLocalized.clear();
    const auto* table = Table::DataTableMgr::Instance().FindEx<Table::BaseUiLocalizedTable>();
    if (!table) {
        engine::LogWarning("LocalizationMgr - no UI text table; labels keep their template texts");
        return;
    }
    for (const auto& [key, row] : table->GetEnumrator())
        _dicUiLocalized.try_emplace(row.m_dwindex, row.m_szlanguage);
}

// The pointer leads into the map's own text, so it must not be kept across a call of BuildUiTexts.
const std::string* LocalizationMgr::FindString(std::uint32_t index) const {
    const auto found = _dicUiLocalized.find(index);
    return found != _dicUiLocalized.end() ? InRunningLanguage(found->second) : nullptr;
}

std::string LocalizationMgr::GetString(std::uint32_t index) const {
    const std::string* text = FindString(index);
    return text ? *text : std::string();
}

std::string LocalizationMgr::GetStringByStringTable(std::uint32_t index) const {
    const Table::StringTable* row = Table::TableHelper::GetStringTable(static_cast<int>(index));
    if (!row) {
        engine::LogError("String Table Not Exist!!! INDEX : " + std::to_string(index));
        return {};
    }
    const std::string* text = InRunningLanguage(row->m_szlanguage);
    return text ? *text : std::string();
}

}  // namespace Framework::Localization
