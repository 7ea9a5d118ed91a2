/*
 * Turns a key into a table row in two steps: find the table's container in the registry, then the
 * key in that container. Each public getter only picks the container type and leaves the rest to
 * Lookup, whose null result covers a missing registry, container or row alike.
 */
#include "tables/table_helper.h"

#include "tables/data_table_mgr.h"

namespace Framework::Table {

// The getters below return its result directly, so Container::Row must be the row type that the
// getter names.
template <typename Container>
const typename Container::Row* TableHelper::Lookup(int key) {
    // Looking a row up never creates the registry.
    if (!DataTableMgr::HasInstance()) return nullptr;
    // Null when the registry holds no such container, which has to be tested before Find is called
    // on it.
    const Container* table = DataTableMgr::Instance().FindEx<Container>();
    return table ? table->Find(key) : nullptr;
}

const StageTable* TableHelper::GetStageTable(int key) {
    return Lookup<BaseStageTable>(key);
}
const UnitTable* TableHelper::GetUnitTable(int key) {
    return Lookup<BaseUnitTable>(key);
}
const NoteTable* TableHelper::GetNoteTable(int key) {
    return Lookup<BaseNoteTable>(key);
}
const ElementTable* TableHelper::GetElementTable(int key) {
    return Lookup<BaseElementTable>(key);
}
const SongTable* TableHelper::GetSongTable(int key) {
    return Lookup<BaseSongTable>(key);
}
const ClearpointTable* TableHelper::GetClearpointTable(int key) {
    return Lookup<BaseClearpointTable>(key);
}
const QuizTable* TableHelper::GetQuizTable(int key) {
    return Lookup<BaseQuizTable>(key);
}
const QuizbalanceTable* TableHelper::GetQuizbalanceTable(int key) {
    return Lookup<BaseQuizbalanceTable>(key);
}
const ExpTable* TableHelper::GetExpTable(int key) {
    return Lookup<BaseExpTable>(key);
}
const ItemTable* TableHelper::GetItemTable(int key) {
    return Lookup<BaseItemTable>(key);
}
const StringTable* TableHelper::GetStringTable(int key) {
    return Lookup<BaseStringTable>(key);
}
const UiLocalizedTable* TableHelper::GetUiLocalizedTable(int key) {
    return Lookup<BaseUiLocalizedTable>(key);
}
const QuizkindTable* TableHelper::GetQuizkindTable(int key) {
    return Lookup<BaseQuizkindTable>(key);
}

}  // namespace Framework::Table
