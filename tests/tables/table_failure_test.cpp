// Every row of the table loader's failure rules: what is logged and what the load does.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tables/base_tables.h"
#include "tables/table_data_error.h"
#include "tests/tables/table_test_support.h"

namespace Framework::Table {
namespace {

using engine::LogLevel;
using table_test::TableText;

// Runs the table loader over small XML texts, each broken in one way, and checks both how the load
// ends and what it logs. Cases() lists the inputs with their expected results, and one
// parameterised test writes each text to a folder, loads it through the matching container and
// compares. A load can end in four ways: success, a false return, a data error or a number error.
// Failures of the document as a whole return false, while faults inside a row are raised as
// exceptions. A separate test covers the outer Load call and a null container.
enum class Outcome { Loads, ReturnsFalse, RaisesDataError, RaisesNumberError };

struct Line {
    LogLevel level;
    std::string text;
};

// One input with its expectations. The fields with default values may be left out of a case, and
// an empty fragment switches its check off.
struct FailureCase {
    std::string name;
    std::string table;                // "ExpTable", "QuizbalanceTable" or "StringTable"
    std::optional<std::string> text;  // none: the resource does not exist
    Outcome outcome;
    std::vector<Line> lines;           // logged exactly so
    std::string messageFragment = {};  // of the raised error, or of some logged line
    std::string absentFragment = {};   // in no logged line
};

// Any name other than the first two gives a string table, so a case for a further table needs its
// own branch here.
std::unique_ptr<CargoBase> MakeContainer(const std::string& table) {
    if (table == "ExpTable") return std::make_unique<BaseExpTable>();
    if (table == "QuizbalanceTable") return std::make_unique<BaseQuizbalanceTable>();
    return std::make_unique<BaseStringTable>();
}

std::string ExpRow(std::string_view cells) {
    return "<row>" + std::string(cells) + "</row>";
}
// A complete, valid row. Its SongExp of 10 is what the test expects to find after the repeated-key
// case.
const std::string kExpCells =
    "<ID>1</ID><SongExp>10</SongExp><BurningImg>a</BurningImg><BurningFx>b</BurningFx>";
// Five is the number of entries the two quiz balance arrays require. Passing another entry keeps
// the count right while spoiling the element name.
std::string Five(std::string_view entry = "<value>1</value>") {
    std::string cells;
    for (int i = 0; i < 5; ++i) cells += entry;
    return cells;
}
// An empty string for either cell leaves that column out of the row altogether.
std::string BalanceRow(std::string_view minCell, std::string_view maxCell) {
    return "<row><stageidx>1</stageidx>" + std::string(minCell) + std::string(maxCell) + "</row>";
}
// Numbered from zero: Entries(11) gives t0 to t10, one more than the ten language slots.
std::string Entries(int count) {
    std::string entries;
    for (int i = 0; i < count; ++i) entries += "<value>t" + std::to_string(i) + "</value>";
    return entries;
}

const Line kContainerError{LogLevel::Error, "ContainerBase Load xml file error!!"};

// Each case keeps the rest of its input valid, so only the named fault can decide the outcome.
// Limits are crossed by one: 101 characters where 100 fit, four or six entries where five are due,
// and 4294967296, which is 2^32 and so one above the largest unsigned 32-bit value. A missing
// number column or number array is logged before the error is raised; a missing text column, or an
// array of the wrong length, must not produce that log line.
std::vector<FailureCase> Cases() {
    // Both arrays are well formed by default, so a case that replaces one cell cannot fail because
    // of the other.
    const std::string minCell = "<quiztbidx_min>" + Five() + "</quiztbidx_min>";
    const std::string maxCell = "<quiztbidx_max>" + Five() + "</quiztbidx_max>";
    return {
        {"ResourceMissing",
         "ExpTable",
         std::nullopt,
         Outcome::ReturnsFalse,
         {kContainerError},
         "no resource 'Table/ExpTable'"},
        {"NotWellFormed",
         "ExpTable",
         "<table><data>",
         Outcome::ReturnsFalse,
         {kContainerError},
         "Table/ExpTable.xml:1: XML syntax error"},
        {"EmptyText",
         "ExpTable",
         "",
         Outcome::ReturnsFalse,
         {{LogLevel::Error, "Xml File Load Fail - ExpTable.xml"}, kContainerError}},
        {"RootWithoutChildren",
         "ExpTable",
         "<table/>",
         Outcome::ReturnsFalse,
         {{LogLevel::Info, "Table Load : ExpTable"}, kContainerError}},
        {"NoDataElement",
         "ExpTable",
         "<table><file>ExpTable</file><colums/></table>",
         Outcome::ReturnsFalse,
         {{LogLevel::Error, "no Data"}}},
        {"RowWithoutChildren",
         "ExpTable",
         TableText("<row/>"),
         Outcome::RaisesDataError,
         {},
         "row 1 (line 1): row has no cells"},
        {"NumberCellMissing",
         "ExpTable",
         TableText(ExpRow("<ID>1</ID><BurningImg/><BurningFx/>")),
         Outcome::RaisesDataError,
         {{LogLevel::Error, "_GetData : SongExp"}},
         "column 'SongExp' is missing"},
        {"NumberArrayMissing",
         "QuizbalanceTable",
         TableText(BalanceRow(minCell, "")),
         Outcome::RaisesDataError,
         {{LogLevel::Error, "_GetArrayData : quiztbidx_max"}},
         "column 'quiztbidx_max' is missing"},
        {"NumberArrayOneShort",
         "QuizbalanceTable",
         TableText(BalanceRow(minCell,
                              "<quiztbidx_max><value>1</value><value>2</value><value>3</value><value>4</"
                              "value></quiztbidx_max>")),
         Outcome::RaisesDataError,
         {},
         "column 'quiztbidx_max' has 4 entries, expected 5",
         "_GetArrayData"},
        {"NumberArrayOneLong",
         "QuizbalanceTable",
         TableText(BalanceRow("<quiztbidx_min>" + Five() + "<value>6</value></quiztbidx_min>", maxCell)),
         Outcome::RaisesDataError,
         {},
         "column 'quiztbidx_min' has more than 5 entries",
         "_GetArrayData"},
        {"NumberArrayEmpty",
         "QuizbalanceTable",
         TableText(BalanceRow("<quiztbidx_min/>", maxCell)),
         Outcome::RaisesDataError,
         {},
         "column 'quiztbidx_min' has 0 entries",
         "_GetArrayData"},
        {"NumberArrayEntryName",
         "QuizbalanceTable",
         TableText(BalanceRow(minCell, "<quiztbidx_max>" + Five("<item>1</item>") + "</quiztbidx_max>")),
         Outcome::RaisesDataError,
         {},
         "entry 1 is not named 'value'",
         "_GetArrayData"},
        {"StringCellMissing",
         "ExpTable",
         TableText(ExpRow("<ID>1</ID><SongExp>1</SongExp><BurningFx/>")),
         Outcome::RaisesDataError,
         {},
         "column 'BurningImg' is missing",
         "_GetData"},
        {"StringTooLong",
         "ExpTable",
         TableText(ExpRow("<ID>1</ID><SongExp>1</SongExp><BurningImg>" + std::string(101, 'x') +
                          "</BurningImg><BurningFx/>")),
         Outcome::RaisesDataError,
         {},
         "column 'BurningImg' longer than 100 characters"},
        {"StringArrayMissing",
         "StringTable",
         TableText("<row><Index>1</Index></row>"),
         Outcome::RaisesDataError,
         {},
         "column 'language' is missing",
         "_GetArrayData"},
        {"StringArrayOneLong",
         "StringTable",
         TableText("<row><Index>1</Index><language>" + Entries(11) + "</language></row>"),
         Outcome::RaisesDataError,
         {},
         "column 'language' has more than 10 entries"},
        {"StringArrayEntryName",
         "StringTable",
         TableText("<row><Index>1</Index><language><value>a</value><text>b</text></language></row>"),
         Outcome::RaisesDataError,
         {},
         "entry 2 is not named 'value'"},
        {"NumberDoesNotParse",
         "ExpTable",
         TableText(ExpRow("<ID>1</ID><SongExp>abc</SongExp><BurningImg/><BurningFx/>")),
         Outcome::RaisesNumberError,
         {},
         "column 'SongExp': 'abc' is not a number"},
        {"NumberDoesNotFit",
         "ExpTable",
         TableText(ExpRow("<ID>4294967296</ID><SongExp>1</SongExp><BurningImg/><BurningFx/>")),
         Outcome::RaisesNumberError,
         {},
         "column 'ID': '4294967296' does not fit in an unsigned 32-bit number"},
        {"RepeatedKeyKeepsFirst",
         "ExpTable",
         TableText(ExpRow(kExpCells) + ExpRow("<ID>1</ID><SongExp>99</SongExp><BurningImg/><BurningFx/>")),
         Outcome::Loads,
         {{LogLevel::Info, "Table Load : ExpTable"}}},
    };
}

// GoogleTest finds this by argument-dependent lookup and prints the case name in place of the
// object's raw bytes.
void PrintTo(const FailureCase& test, std::ostream* out) {
    *out << test.name;
}

class TableFailureTest : public testing::TestWithParam<FailureCase> {};

TEST_P(TableFailureTest, LogsAndActsAsTheRulesSay) {
    const FailureCase& test = GetParam();
    table_test::TableFolder folder;
    // Without text nothing is written, which is how the missing resource is produced.
    if (test.text) folder.Write(test.table, *test.text);
    std::unique_ptr<CargoBase> container = MakeContainer(test.table);
    container->SetResources(&folder.Resources());
    // Placed after the setup, so only the load itself is captured.
    engine::LogCapture capture;

    Outcome outcome = Outcome::Loads;
    std::string message;
    // An exception of any other type is not caught here and fails the test.
    try {
        outcome = container->LoadTableXMLData(test.table) ? Outcome::Loads : Outcome::ReturnsFalse;
    } catch (const TableNumberError& error) {
        outcome = Outcome::RaisesNumberError;
        message = error.what();
    } catch (const TableDataError& error) {
        outcome = Outcome::RaisesDataError;
        message = error.what();
    }

    EXPECT_EQ(outcome, test.outcome);
    // Checks only that the expected lines are present; extra lines pass unless they contain the
    // absent fragment.
    for (const Line& line : test.lines) {
        EXPECT_TRUE(table_test::HasLine(capture, line.level, line.text)) << "missing log line: " << line.text;
    }
    if (!test.messageFragment.empty()) {
        // An empty message means nothing was thrown, and the fragment is then searched for in the
        // log. The missing resource and the malformed document take that path.
        const bool raised = !message.empty();
        EXPECT_TRUE(raised ? message.find(test.messageFragment) != std::string::npos
                           : capture.Contains(test.messageFragment))
            << "'" << test.messageFragment << "' not in: " << (raised ? message : "the log");
        if (raised) {
            EXPECT_EQ(message.rfind("Table/" + test.table + ".xml row ", 0), 0u) << message;
        }
    }
    if (!test.absentFragment.empty()) {
        // For example, an array that is one entry short raises an error but must not log
        // "_GetArrayData", which belongs to a missing number array.
        EXPECT_FALSE(capture.Contains(test.absentFragment));
    }
    if (outcome == Outcome::Loads) {
        // The cast holds because the only case that loads uses ExpTable; a loading case for
        // another table would need its own check.
        const auto& exp = static_cast<const BaseExpTable&>(*container);
        // The input has two rows with key 1. One row with SongExp 10 remains, so the later row
        // with 99 was dropped without an error.
        ASSERT_EQ(exp.Count(), 1u);
        EXPECT_EQ(exp.Find(1)->m_dwSongExp, 10u);
    }
}

// The case name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Table, TableFailureTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<FailureCase>& param) { return param.param.name; });

TEST(TableFailure, LoadNamesTheFileWhenItCannotBeRead) {
    // Nothing is written to this folder, so the load below finds no file.
    table_test::TableFolder folder;
    BaseExpTable table;
    table.SetResources(&folder.Resources());
    engine::LogCapture capture;
    // Load adds the table name to the error line; LoadTableXMLData, used by the cases above, logs
    // the same text without it.
    EXPECT_FALSE(table.Load("ExpTable"));
    EXPECT_TRUE(
        table_test::HasLine(capture, LogLevel::Error, "ContainerBase Load xml file error!! : ExpTable"));
    // A null container is answered with false.
    EXPECT_FALSE(BaseExpTable::LoadContainer(nullptr));
}

}  // namespace
}  // namespace Framework::Table
