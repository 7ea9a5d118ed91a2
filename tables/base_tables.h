// The thirteen table containers, one per row type, each naming its file.
#pragma once

#include <string_view>

#include "tables/container_base.h"
#include "tables/rows/clearpoint_table.h"
#include "tables/rows/element_table.h"
#include "tables/rows/exp_table.h"
#include "tables/rows/item_table.h"
#include "tables/rows/note_table.h"
#include "tables/rows/quiz_table.h"
#include "tables/rows/quizbalance_table.h"
#include "tables/rows/quizkind_table.h"
#include "tables/rows/song_table.h"
#include "tables/rows/stage_table.h"
#include "tables/rows/string_table.h"
#include "tables/rows/ui_localized_table.h"
#include "tables/rows/unit_table.h"

namespace Framework::Table {

// The classes here add only a file name to ContainerBase. DataTableMgr::LoadAll and LoadContainer
// pass that name to the loader, and LoadAll also logs it when the load fails.
class BaseStageTable final : public ContainerBase<StageTable> {
public:
    // The view refers to a string literal, so it stays valid after the container is destroyed.
    std::string_view SourceFileName() const override { return "StageTable"; }
};

class BaseUnitTable final : public ContainerBase<UnitTable> {
public:
    std::string_view SourceFileName() const override { return "UnitTable"; }
};

// Registered at position 2, whose enumerator is eTableType_NukletTable; FindEx<BaseElementTable>
// and GetTableByIndex(2) reach the same container.
class BaseElementTable final : public ContainerBase<ElementTable> {
public:
    std::string_view SourceFileName() const override { return "ElementTable"; }
};

class BaseNoteTable final : public ContainerBase<NoteTable> {
public:
    std::string_view SourceFileName() const override { return "NoteTable"; }
};

class BaseSongTable final : public ContainerBase<SongTable> {
public:
    std::string_view SourceFileName() const override { return "SongTable"; }
};

class BaseClearpointTable final : public ContainerBase<ClearpointTable> {
public:
    std::string_view SourceFileName() const override { return "ClearpointTable"; }
};

// Registered at position 6: when its file cannot be loaded, LoadAll stops with positions 0 to 5
// filled and does not attempt 7 to 12.
class BaseQuizTable final : public ContainerBase<QuizTable> {
public:
    std::string_view SourceFileName() const override { return "QuizTable"; }
};

class BaseQuizbalanceTable final : public ContainerBase<QuizbalanceTable> {
public:
    std::string_view SourceFileName() const override { return "QuizbalanceTable"; }
};

class BaseExpTable final : public ContainerBase<ExpTable> {
public:
    std::string_view SourceFileName() const override { return "ExpTable"; }
};

class BaseItemTable final : public ContainerBase<ItemTable> {
public:
    std::string_view SourceFileName() const override { return "ItemTable"; }
};

// FindEx matches the exact class, so FindEx<BaseStringTable> gives position 10 while
// FindEx<ContainerBase<StringTable>> gives null.
class BaseStringTable final : public ContainerBase<StringTable> {
public:
    std::string_view SourceFileName() const override { return "StringTable"; }
};

class BaseUiLocalizedTable final : public ContainerBase<UiLocalizedTable> {
public:
    std::string_view SourceFileName() const override { return "UiLocalizedTable"; }
};

// Last in the registry, at position 12, one below eTableType_Max. A container added after it needs
// an entry in both TABLEINDEX and the Registry list, at the same position, or index lookups and
// the enumerators drift apart.
class BaseQuizkindTable final : public ContainerBase<QuizkindTable> {
public:
    std::string_view SourceFileName() const override { return "QuizkindTable"; }
};

}  // namespace Framework::Table
