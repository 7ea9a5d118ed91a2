// DataTableMgr: the registry of the thirteen table containers. Initialize creates them (empty),
// LoadAll reads every table once at start-up; from then on the tables are read-only.
// A TableDataError raised by a malformed file is not caught here: it leaves LoadAll.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "app/i_common_mgr.h"
#include "app/singleton.h"
#include "tables/base_tables.h"

namespace Framework::Table {

class DataTableMgr : public Misc::Singleton<DataTableMgr>, public Interface::ICommonMgr {
public:
    static constexpr std::string_view kTypeName = "Framework.Table.DataTableMgr";

    // Registry order: the order of loading and of GetTableByIndex.
    enum class TABLEINDEX : std::int32_t {
        eTableType_StageTable = 0,
        eTableType_UnitTable = 1,
        eTableType_NukletTable = 2,
        eTableType_NoteTable = 3,
        eTableType_SongTable = 4,
        eTableType_ClearpointTable = 5,
        eTableType_QuizTable = 6,
        eTableType_QuizbalanceTable = 7,
        eTableType_ExpTable = 8,
        eTableType_ItemTable = 9,
        eTableType_StringTable = 10,
        eTableType_UiLocalizedTable = 11,
        eTableType_QuizkindTable = 12,
        eTableType_Max = 13
    };

    // Creates the thirteen empty containers, in registry order. The parent node is not used.
    bool Initialize(engine::Node* refParent) override;
    // Loads every table in registry order; on the first that fails logs "Table Load Fail : <name>"
    // and returns false, leaving the later ones empty.
    bool LoadAll();
    // Empties every container; they stay registered, so lookups find no rows.
    void UnLoadAll();
    bool UnLoadTable(int index);
    // The container at registry position `index`, or null outside 0 to 12.
    CargoBase* GetTableByIndex(int index) const;
    // The registered container of type T, or null (not a registered type, or not initialised).
    template <typename T>
    T* FindEx() const;
    // Unloads, forgets the containers and releases the singleton: `this` is gone afterwards.
    void Terminate() override;

    // Tables are read through this loader instead of the active world's (null restores that).
    void SetResources(engine::ResourceLoader* resources);

private:
    friend class Misc::Singleton<DataTableMgr>;
    DataTableMgr() = default;

    template <typename... Containers>
    struct Registry {
        template <typename T>
        static constexpr int IndexOf() {
            int index = 0;
            int found = -1;
            ((found = std::is_same_v<T, Containers> ? index : found, ++index), ...);
            return found;
        }
        static void Create(std::vector<std::unique_ptr<CargoBase>>& list) {
            (list.push_back(std::make_unique<Containers>()), ...);
        }
    };
    // In TABLEINDEX order.
    using Tables = Registry<BaseStageTable, BaseUnitTable, BaseElementTable, BaseNoteTable, BaseSongTable,
                            BaseClearpointTable, BaseQuizTable, BaseQuizbalanceTable, BaseExpTable,
                            BaseItemTable, BaseStringTable, BaseUiLocalizedTable, BaseQuizkindTable>;

    // Owns the containers; empty until Initialize and again after Terminate.
    std::vector<std::unique_ptr<CargoBase>> _listTableInstance;
    engine::ResourceLoader* _resources = nullptr;
};

template <typename T>
T* DataTableMgr::FindEx() const {
    constexpr int index = Tables::IndexOf<T>();
    if constexpr (index < 0) {
        return nullptr;
    } else {
        return _listTableInstance.empty() ? nullptr : static_cast<T*>(_listTableInstance[index].get());
    }
}

}  // namespace Framework::Table
