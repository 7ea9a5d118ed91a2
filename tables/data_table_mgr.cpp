/*
 * Owns the table containers and applies loading, unloading and loader changes to them in registry
 * order. Initialize has to run before LoadAll, which treats an empty list as an error.
 */
#include "tables/data_table_mgr.h"

#include <string>

#include "engine/core/log.h"

namespace Framework::Table {

bool DataTableMgr::Initialize(engine::Node* /*refParent*/) {
    _listTableInstance.clear();
    _listTableInstance.reserve(static_cast<std::size_t>(TABLEINDEX::eTableType_Max));
    Tables::Create(_listTableInstance);
    // A loader set before Initialize had no containers to go to; this passes it to the new ones.
    SetResources(_resources);
    return true;
}

bool DataTableMgr::LoadAll() {
    if (_listTableInstance.empty()) {
        engine::LogError("DataTableMgr LoadAll : not initialized");
        return false;
    }
    for (const std::unique_ptr<CargoBase>& table : _listTableInstance) {
        // Loading adds to the rows already there and the first row of a key wins, so fresh data
        // for existing keys shows up only after UnLoadAll.
        if (!table->LoadTableXMLData(table->SourceFileName())) {
            engine::LogInfo("Table Load Fail : " + std::string(table->SourceFileName()));
            return false;
        }
    }
    return true;
}

void DataTableMgr::UnLoadAll() {
    for (const std::unique_ptr<CargoBase>& table : _listTableInstance) table->Unload();
}

bool DataTableMgr::UnLoadTable(int index) {
    CargoBase* table = GetTableByIndex(index);
    if (!table) return false;
    table->Unload();
    return true;
}

CargoBase* DataTableMgr::GetTableByIndex(int index) const {
    // Before Initialize and after Terminate the list is empty, so every index gives null.
    if (index < 0 || static_cast<std::size_t>(index) >= _listTableInstance.size()) return nullptr;
    return _listTableInstance[static_cast<std::size_t>(index)].get();
}

void DataTableMgr::Terminate() {
    UnLoadAll();
    _listTableInstance.clear();
    // Has to stay last, as no member may be touched once the singleton is released.
    ReleaseComponent();
}

void DataTableMgr::SetResources(engine::ResourceLoader* resources) {
    _resources = resources;
    for (const std::unique_ptr<CargoBase>& table : _listTableInstance) table->SetResources(resources);
}

}  // namespace Framework::Table
