// The registry of the thirteen tables: loading all, stopping at a failure, unloading, terminating,
// and the lookups of TableHelper over it.
#include "tables/data_table_mgr.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/object/world.h"
#include "tables/table_data_error.h"
#include "tables/table_helper.h"
#include "tests/tables/table_test_support.h"

namespace Framework::Table {
namespace {

using Index = DataTableMgr::TABLEINDEX;

// Takes the one shared table registry through its life: initialise, load in index order, look up
// by index, container type or row key, unload and terminate. Tests read either the fixture root
// directly or a folder of their own, where one copied table is overwritten to provoke a failure or
// an empty load. Captured log lines then show how far loading went, and row counts show what
// stayed in memory. As the registry outlives a single test body, the fixture ends it after each
// one. The order of the names below is the registry order, so a name's position is also its table
// index.
constexpr std::array<std::string_view, 13> kFiles = {
    "StageTable",      "UnitTable",        "ElementTable",     "NoteTable", "SongTable",
    "ClearpointTable", "QuizTable",        "QuizbalanceTable", "ExpTable",  "ItemTable",
    "StringTable",     "UiLocalizedTable", "QuizkindTable"};

class DataTableMgrTest : public testing::Test {
protected:
    // Asks HasInstance first because Instance() makes a registry when there is none, so calling it
    // directly could create one merely to end it.
    void TearDown() override {
        if (DataTableMgr::HasInstance()) DataTableMgr::Instance().Terminate();
    }
    // An initialised registry reading from `resources`.
    static DataTableMgr& Registry(engine::ResourceLoader& resources) {
        DataTableMgr& tables = DataTableMgr::Instance();
        // EXPECT rather than ASSERT: GoogleTest's ASSERT macros return without a value, which does
        // not compile in a function returning a reference.
        EXPECT_TRUE(tables.Initialize(nullptr));
        tables.SetResources(&resources);
        return tables;
    }
    static std::size_t CountAt(Index index) {
        // Needs an initialised registry and a registered index, since the table pointer is used
        // without a null check.
        return DataTableMgr::Instance().GetTableByIndex(static_cast<int>(index))->Count();
    }
    // A folder holding every fixture table but those the test writes itself.
    static void CopyFixtures(table_test::TableFolder& folder) {
        // Copies all thirteen tables, so a test must call this first and write its own version of
        // a table afterwards.
        for (std::string_view file : kFiles) folder.CopyFixture(file);
    }
};

TEST_F(DataTableMgrTest, LoadsAllThirteenFixturesInRegistryOrder) {
    engine::ResourceLoader fixtures(table_test::FixtureRoot());
    DataTableMgr& tables = Registry(fixtures);
    // Starts after the registry is set up, so the lines captured below begin with those of
    // LoadAll.
    engine::LogCapture capture;
    ASSERT_TRUE(tables.LoadAll());

    // A failed table logs "Table Load Fail : ", which does not contain this text, so only
    // successful loads are counted.
    EXPECT_EQ(capture.Count(engine::LogLevel::Info, "Table Load : "), 13u);
    for (std::size_t i = 0; i < kFiles.size(); ++i) {
        // Comparing by position also demands that nothing else is logged between the loads.
        EXPECT_EQ(capture.Lines()[i].text, "Table Load : " + std::string(kFiles[i]));
        CargoBase* table = tables.GetTableByIndex(static_cast<int>(i));
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->SourceFileName(), kFiles[i]);
        EXPECT_EQ(table->Count(), 3u) << kFiles[i];
    }
    // Index 12 is the last table; the neighbours of the valid range, 13 and -1, must give null.
    EXPECT_EQ(tables.GetTableByIndex(12), tables.FindEx<BaseQuizkindTable>());
    EXPECT_EQ(tables.GetTableByIndex(13), nullptr);
    EXPECT_EQ(tables.GetTableByIndex(-1), nullptr);
    // The enum member says Nuklet, yet it selects the element table at index 2.
    EXPECT_EQ(tables.GetTableByIndex(static_cast<int>(Index::eTableType_NukletTable)),
              tables.FindEx<BaseElementTable>());

    // Asserted because the next lines dereference the row. They sample numbered array slots and
    // non-ASCII text, so a shifted slot or a damaged encoding shows up.
    ASSERT_NE(TableHelper::GetUnitTable(2), nullptr);
    EXPECT_EQ(TableHelper::GetUnitTable(2)->m_szPeriodic, "unit_periodic_2");
    EXPECT_EQ(TableHelper::GetUnitTable(2)->m_szResource_R[4], "resource_r_2_4");
    EXPECT_EQ(TableHelper::GetStringTable(4011)->m_szlanguage[1], "수소 4011");
    EXPECT_EQ(TableHelper::GetNoteTable(10101)->m_dwElementKey[10], 1u);
    EXPECT_EQ(TableHelper::GetNoteTable(10101)->m_dwElementKeyPress[20], 5u);
    EXPECT_EQ(TableHelper::GetClearpointTable(3)->m_dwPercentage[10], 310u);
    EXPECT_EQ(TableHelper::GetUiLocalizedTable(102)->m_szlanguage[9], "Hiđrô 102");
    // Each fixture has three rows; an absent key gives null, not an error.
    EXPECT_EQ(TableHelper::GetExpTable(4), nullptr);
    EXPECT_NE(TableHelper::GetStageTable(1), nullptr);
    EXPECT_NE(TableHelper::GetElementTable(1), nullptr);
    EXPECT_NE(TableHelper::GetSongTable(1), nullptr);
    EXPECT_NE(TableHelper::GetQuizTable(1), nullptr);
    EXPECT_NE(TableHelper::GetQuizbalanceTable(1), nullptr);
    EXPECT_NE(TableHelper::GetExpTable(1), nullptr);
    EXPECT_NE(TableHelper::GetItemTable(1), nullptr);
    EXPECT_NE(TableHelper::GetQuizkindTable(1), nullptr);
}

TEST_F(DataTableMgrTest, StopsAtTheFirstTableThatFails) {
    table_test::TableFolder folder;
    CopyFixtures(folder);
    // Empty text is a failed load, unlike the well-formed table with an empty data element in the
    // next test.
    folder.Write("NoteTable", "");
    DataTableMgr& tables = Registry(folder.Resources());
    engine::LogCapture capture;
    EXPECT_FALSE(tables.LoadAll());
    EXPECT_TRUE(table_test::HasLine(capture, engine::LogLevel::Info, "Table Load Fail : NoteTable"));
    // NoteTable has index 3: the element table at index 2 keeps its rows, while the tables from
    // index 3 on stay empty.
    EXPECT_EQ(CountAt(Index::eTableType_NukletTable), 3u);
    EXPECT_EQ(CountAt(Index::eTableType_NoteTable), 0u);
    EXPECT_EQ(CountAt(Index::eTableType_SongTable), 0u);
    EXPECT_EQ(CountAt(Index::eTableType_QuizkindTable), 0u);
}

TEST_F(DataTableMgrTest, EmptyDataLoadsEmptyAndLoadingGoesOn) {
    table_test::TableFolder folder;
    CopyFixtures(folder);
    folder.Write("SongTable", "<table><file>SongTable</file><data/></table>");
    DataTableMgr& tables = Registry(folder.Resources());
    engine::LogCapture capture;
    EXPECT_TRUE(tables.LoadAll());
    EXPECT_EQ(CountAt(Index::eTableType_SongTable), 0u);
    // Quizkind is last in the order, so its three rows prove that loading passed the empty song
    // table.
    EXPECT_EQ(CountAt(Index::eTableType_QuizkindTable), 3u);
}

TEST_F(DataTableMgrTest, TableDataErrorLeavesLoadAll) {
    table_test::TableFolder folder;
    CopyFixtures(folder);
    // The first row has every column, though with empty cells; the second stops after its key, so
    // the error comes only once row 1 has been read.
    folder.Write("ElementTable",
                 table_test::TableText("<row><Index>1</Index><Interval/><Soundtrack/><Unit/></row>"
                                       "<row><Index>2</Index></row>"));
    DataTableMgr& tables = Registry(folder.Resources());
    engine::LogCapture capture;
    EXPECT_THROW(tables.LoadAll(), TableDataError);
    // Rows are stored as they are read and are not rolled back: row 1 stays available after the
    // exception, and the note table, next in order, is never filled.
    EXPECT_NE(TableHelper::GetElementTable(1), nullptr);
    EXPECT_EQ(TableHelper::GetElementTable(2), nullptr);
    EXPECT_EQ(CountAt(Index::eTableType_NoteTable), 0u);
}

TEST_F(DataTableMgrTest, UnloadKeepsContainersTerminateForgetsThem) {
    engine::ResourceLoader fixtures(table_test::FixtureRoot());
    DataTableMgr& tables = Registry(fixtures);
    engine::LogCapture capture;
    ASSERT_TRUE(tables.LoadAll());

    EXPECT_TRUE(tables.UnLoadTable(static_cast<int>(Index::eTableType_ExpTable)));
    // One past the last index is refused with false.
    EXPECT_FALSE(tables.UnLoadTable(13));
    EXPECT_EQ(TableHelper::GetExpTable(1), nullptr);
    EXPECT_NE(TableHelper::GetItemTable(1), nullptr);

    tables.UnLoadAll();
    EXPECT_EQ(TableHelper::GetItemTable(1), nullptr);
    // The container outlives its rows: after UnLoadAll it is still registered, with a count of
    // zero.
    ASSERT_NE(tables.FindEx<BaseItemTable>(), nullptr);
    EXPECT_EQ(tables.FindEx<BaseItemTable>()->Count(), 0u);
    // Lookup goes by the registered container type, so asking for the shared base finds nothing.
    EXPECT_EQ(tables.FindEx<CargoBase>(), nullptr);

    tables.Terminate();
    EXPECT_TRUE(
        table_test::HasLine(capture, engine::LogLevel::Info, "Framework.Table.DataTableMgr Destroy!"));
    EXPECT_FALSE(DataTableMgr::HasInstance());
    EXPECT_EQ(TableHelper::GetItemTable(1), nullptr);
    EXPECT_FALSE(DataTableMgr::HasInstance());  // a lookup does not bring the registry back
    // Instance() makes a fresh registry here; without Initialize it has no containers. TearDown
    // ends it.
    EXPECT_EQ(DataTableMgr::Instance().FindEx<BaseItemTable>(), nullptr);
}

TEST_F(DataTableMgrTest, ReadsThroughTheActiveWorldOrSaysWhyNot) {
    DataTableMgr& tables = DataTableMgr::Instance();
    engine::LogCapture capture;
    EXPECT_FALSE(tables.LoadAll());
    EXPECT_TRUE(capture.Contains("DataTableMgr LoadAll : not initialized"));

    ASSERT_TRUE(tables.Initialize(nullptr));
    // Initialised but given neither a loader nor an active world, the load fails at the very first
    // table.
    EXPECT_FALSE(tables.LoadAll());
    EXPECT_TRUE(capture.Contains("Table/StageTable.xml: no resource loader to read it (no active world)"));
    EXPECT_TRUE(table_test::HasLine(capture, engine::LogLevel::Info, "Table Load Fail : StageTable"));

    // Declared before the world that points to it, so it is destroyed after that world.
    engine::ResourceLoader fixtures(table_test::FixtureRoot());
    engine::World world;
    world.GetServices().resources = &fixtures;
    world.MakeActive();
    // The same registry now succeeds without a second Initialize, so the active world's loader is
    // looked up when loading, not fixed at initialisation.
    EXPECT_TRUE(tables.LoadAll());
    EXPECT_NE(TableHelper::GetQuizkindTable(3), nullptr);
}

}  // namespace
}  // namespace Framework::Table
