// TableHelper: the row of a table by its key, or null when the table has no such row, is not
// registered, or the registry is terminated. Callers report a missing row themselves. A lookup is
// one hash probe and never allocates.
#pragma once

#include "tables/base_tables.h"

namespace Framework::Table {

class TableHelper {
public:
    static const StageTable* GetStageTable(int key);
    static const UnitTable* GetUnitTable(int key);
    static const NoteTable* GetNoteTable(int key);
    static const ElementTable* GetElementTable(int key);
    static const SongTable* GetSongTable(int key);
    static const ClearpointTable* GetClearpointTable(int key);
    static const QuizTable* GetQuizTable(int key);
    static const QuizbalanceTable* GetQuizbalanceTable(int key);
    static const ExpTable* GetExpTable(int key);
    static const ItemTable* GetItemTable(int key);
    static const StringTable* GetStringTable(int key);
    static const UiLocalizedTable* GetUiLocalizedTable(int key);
    static const QuizkindTable* GetQuizkindTable(int key);

private:
    template <typename Container>
    static const typename Container::Row* Lookup(int key);
};

}  // namespace Framework::Table
