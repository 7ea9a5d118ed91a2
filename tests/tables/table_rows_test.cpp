// How cells become row fields: empty cells, order, repeats, comments, limits and partial loads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tables/base_tables.h"
#include "tables/table_data_error.h"
#include "tables/table_file.h"
#include "tests/tables/table_test_support.h"

namespace Framework::Table {
namespace {

// Loads `rows` (children of "data") into `table` from a file written under its own name.
template <typename Container>
bool LoadRows(Container& table, std::string_view rows) {
    // The folder and its loader end with this call, so afterwards a test may read the rows but has
    // to set new resources before loading again. Tests that load twice, or need the log, keep a
    // TableFolder of their own.
    table_test::TableFolder folder;
    folder.Write(table.SourceFileName(), table_test::TableText(rows));
    table.SetResources(&folder.Resources());
    engine::LogCapture quiet;
    return table.LoadTableXMLData(table.SourceFileName());
}

// The number is passed as text so that a caller can write a cell that is no number, such as "x".
std::string ExpRow(int id, std::string_view songExp, std::string_view image = "i") {
    return "<row><ID>" + std::to_string(id) + "</ID><SongExp>" + std::string(songExp) +
           "</SongExp><BurningImg>" + std::string(image) + "</BurningImg><BurningFx>f</BurningFx></row>";
}

std::string Repeat(std::string_view text, int count) {
    std::string repeated;
    for (int i = 0; i < count; ++i) repeated += text;
    return repeated;
}

TEST(TableRows, EmptyCellsReadAsZeroAndEmptyText) {
    BaseExpTable exp;
    // Three forms of empty cell in one row: nothing between the tags, a self-closed tag, and white
    // space alone. None of them is an error.
    ASSERT_TRUE(
        LoadRows(exp, "<row><ID>1</ID><SongExp></SongExp><BurningImg/><BurningFx>  \n </BurningFx></row>"));
    EXPECT_EQ(exp.Find(1)->m_dwSongExp, 0u);
    EXPECT_EQ(exp.Find(1)->m_szBurningImg, "");
    EXPECT_EQ(exp.Find(1)->m_szBurningFx, "");

    BaseQuizbalanceTable balance;
    // Entries fill the five slots by position, so a blank one keeps its place: the 7 belongs in
    // slot 1 and must not move up to slot 0.
    ASSERT_TRUE(
        LoadRows(balance,
                 "<row><stageidx>2</stageidx><quiztbidx_min><value/><value> 7 </value><value/><value/>"
                 "<value/></quiztbidx_min><quiztbidx_max>" +
                     Repeat("<value>9</value>", 5) + "</quiztbidx_max></row>"));
    EXPECT_EQ(balance.Find(2)->m_dwquiztbidx_min, (std::array<std::uint32_t, 5>{0, 7, 0, 0, 0}));
    EXPECT_EQ(balance.Find(2)->m_dwquiztbidx_max[4], 9u);
}

TEST(TableRows, StringArrayWithFewerEntriesLeavesTheRestAbsent) {
    BaseStringTable strings;
    ASSERT_TRUE(LoadRows(strings,
                         "<row><Index>4001</Index><language><value> Helium </value><value/>"
                         "<value>헬륨</value></language></row>"));
    const StringTable& row = *strings.Find(4001);
    EXPECT_EQ(row.m_szlanguage[0], "Helium");
    EXPECT_EQ(row.m_szlanguage[1], "");  // present but empty, unlike the slots past the last entry
    EXPECT_EQ(row.m_szlanguage[2], "헬륨");
    // Three entries were written, so the slots from 3 on hold no text at all. A short list is
    // allowed for this column, while the arrays of the note table refuse one.
    for (std::size_t slot = 3; slot < row.m_szlanguage.size(); ++slot)
        EXPECT_FALSE(row.m_szlanguage[slot]) << slot;
}

TEST(TableRows, CellsInAnyOrderFirstOfARepeatCountsOthersIgnored) {
    BaseExpTable exp;
    // The cells stand in reverse order, with an unknown column, a comment and a second SongExp
    // among them. The comment is passed over here because it stands between cells; between rows or
    // between array entries it is an error.
    ASSERT_TRUE(
        LoadRows(exp,
                 "<row><Extra>9</Extra><BurningFx>f</BurningFx><!-- note --><SongExp>5</SongExp>"
                 "<SongExp>6</SongExp><BurningImg> a<b>c</b><![CDATA[d]]> </BurningImg><ID>3</ID></row>"));
    const ExpTable* row = exp.Find(3);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->m_dwSongExp, 5u);
    EXPECT_EQ(row->m_szBurningImg, "acd");  // all inner text, joined, then trimmed
}

TEST(TableRows, CellsPassedBeforeTheOneAskedForAreReadAgainFromTheirPlace) {
    BaseStringTable strings;
    // The language cell stands before Index, so it is passed by while the key is looked for and
    // must still read as it would in order. Its second entry joins an inner element, an entity and
    // a CDATA part into "bc&<d>". The later language cell is a repeat, and its "z" must not show
    // up in any slot.
    ASSERT_TRUE(LoadRows(strings,
                         "<row><language><value> a </value><value>b<i>c</i>&amp;<![CDATA[<d>]]></value>"
                         "</language><Extra><x>1</x></Extra><Index>7</Index><language><value>z</value>"
                         "</language></row>"));
    const StringTable& row = *strings.Find(7);
    EXPECT_EQ(row.m_szlanguage[0], "a");
    EXPECT_EQ(row.m_szlanguage[1], "bc&<d>");
    EXPECT_FALSE(row.m_szlanguage[2]);

    BaseStringTable faulty;
    try {
        LoadRows(faulty, "<row><language>\n<value>a</value>\n<!-- b --></language>\n<Index>7</Index></row>");
        ADD_FAILURE() << "no error";
    } catch (const TableDataError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Table/StringTable.xml row 1 (line 3): column 'language' entry 2 is a comment");
    }
}

TEST(TableRows, AFileNotWellFormedAfterABadRowIsRefusedWithNoRows) {
    BaseExpTable exp;
    table_test::TableFolder folder;
    // Row 2 alone would throw a TableDataError and leave row 1 loaded. The stray element after the
    // root makes the whole document ill-formed, and that outranks the bad cell: the load returns
    // false, throws nothing and keeps no row.
    folder.Write("ExpTable", table_test::TableText(ExpRow(1, "1") + ExpRow(2, "x")) + "<extra>");
    exp.SetResources(&folder.Resources());
    // Has to be in place before the load, since the caller gets just false and the syntax error
    // itself goes to the log.
    engine::LogCapture capture;
    EXPECT_FALSE(exp.LoadTableXMLData("ExpTable"));
    EXPECT_EQ(exp.Count(), 0u);
    EXPECT_TRUE(capture.Contains("Table/ExpTable.xml:1: XML syntax error"));
}

// Rows enough to fill several of the reader's pieces, one a line, every third with its cells out of
// order (so read again from the reader's window): a bad row near the end is named at its line, with
// the rows before it loaded; a fault after it still wins.
TEST(TableRows, AFileLargerThanTheReadersWindowReadsAsAWholeOne) {
    std::string rows;
    for (int id = 1; id <= 4000; ++id) {
        // Values of seven times the ID tie each cell to its row, so text taken from the wrong
        // place would show. 3900 is a multiple of 3, so the bad cell sits in a row whose cells are
        // out of order.
        const std::string exp = id == 3900 ? "x" : std::to_string(id * 7);
        rows += id % 3 != 0 ? ExpRow(id, exp)
                            : "<row><BurningFx>f</BurningFx><SongExp>" + exp + "</SongExp><ID>" +
                                  std::to_string(id) + "</ID><BurningImg>i</BurningImg></row>";
        rows += '\n';
    }
    table_test::TableFolder folder;
    BaseExpTable exp;
    exp.SetResources(&folder.Resources());
    folder.Write("ExpTable", table_test::TableText(rows));
    {
        engine::LogCapture quiet;
        try {
            exp.LoadTableXMLData("ExpTable");
            ADD_FAILURE() << "no error";
        } catch (const TableDataError& error) {
            // A search pinned to position 0 is a test for the start of the text; the wording after
            // the column name is left open.
            EXPECT_EQ(std::string(error.what())
                          .rfind("Table/ExpTable.xml row 3900 (line 3900): column 'SongExp'", 0),
                      0u)
                << error.what();
        }
    }
    // The load stopped at row 3900, so the 3899 rows before it stay and the hundred after it are
    // not loaded.
    EXPECT_EQ(exp.Count(), 3899u);
    ASSERT_NE(exp.Find(3899), nullptr);
    EXPECT_EQ(exp.Find(3899)->m_dwSongExp, 3899u * 7);
    EXPECT_EQ(exp.Find(3)->m_dwSongExp, 21u);
    // Drops the rows of the first load, so that any found after the second could come from nowhere
    // else.
    exp.Unload();

    folder.Write("ExpTable", table_test::TableText(rows) + "\n<extra>");
    engine::LogCapture capture;
    EXPECT_FALSE(exp.LoadTableXMLData("ExpTable"));
    EXPECT_EQ(exp.Count(), 0u);
    EXPECT_TRUE(capture.Contains("Table/ExpTable.xml:4002: XML syntax error"))
        << capture.Lines().front().text;
}

TEST(TableRows, RepeatedKeysKeepTheFirstAndEnumerateInFileOrder) {
    BaseExpTable exp;
    // Key 3 comes twice, with 30 and then 99. The later row is dropped without failing the load,
    // which leaves three rows, enumerated as first met (3, 1, 2) and not sorted.
    ASSERT_TRUE(LoadRows(exp, ExpRow(3, "30") + ExpRow(1, "10") + ExpRow(3, "99") + ExpRow(2, "20")));
    EXPECT_EQ(exp.Count(), 3u);
    EXPECT_EQ(exp.Find(3)->m_dwSongExp, 30u);
    std::vector<std::int32_t> keys;
    for (const auto& [key, row] : exp.GetEnumrator()) {
        keys.push_back(key);
        // Compares addresses: enumeration and lookup must hand out the same row object, not equal
        // copies.
        EXPECT_EQ(exp.Find(key), &row);
    }
    EXPECT_EQ(keys, (std::vector<std::int32_t>{3, 1, 2}));
    EXPECT_TRUE(exp.IsExistIndex(2));
    EXPECT_FALSE(exp.IsExistIndex(4));
    EXPECT_EQ(exp.Find(4), nullptr);
}

TEST(TableRows, ErrorInRowKeepsTheRowsBeforeIt) {
    struct Case {
        std::string name;
        std::string third;  // the bad third row
        std::string message;
    };
    // Rows and entries are counted from 1, and whatever stands in a place takes its number. A
    // comment after two rows is therefore row 3, and a comment after one entry is entry 2.
    const std::vector<Case> cases = {
        {"comment among the rows", "<!-- a comment -->", "row 3 (line 1): a comment among the rows"},
        {"comment among entries",
         "<row><Index>3</Index><language><value>a</value><!-- b --></language></row>",
         "row 3 (line 1): column 'language' entry 2 is a comment"},
        {"text among entries", "<row><Index>3</Index><language>plain</language></row>",
         "column 'language' entry 1 is text outside a value element"},
        {"bad number", "<row><Index>-3</Index><language><value>a</value></language></row>",
         "column 'Index': '-3' does not fit in an unsigned 32-bit number"},
    };
    for (const Case& test : cases) {
        BaseStringTable strings;
        const std::string good =
            "<row><Index>1</Index><language><value>a</value></language></row>"
            "<row><Index>2</Index><language><value>b</value></language></row>";
        try {
            // Two good rows, the bad one, then another good one. The load stops at the first
            // error, so keys 1 and 2 stay and key 4 must be absent.
            LoadRows(strings,
                     good + test.third + "<row><Index>4</Index><language><value>d</value></language></row>");
            ADD_FAILURE() << test.name << ": no error";
        } catch (const TableDataError& error) {
            EXPECT_NE(std::string(error.what()).find(test.message), std::string::npos) << error.what();
            EXPECT_EQ(std::string(error.what()).rfind("Table/StringTable.xml row 3", 0), 0u) << error.what();
        }
        EXPECT_EQ(strings.Count(), 2u) << test.name;
        EXPECT_NE(strings.Find(2), nullptr) << test.name;
        EXPECT_EQ(strings.Find(4), nullptr) << test.name;
    }
}

// One song row of the shipped kind, with `column` set to `value`.
std::string SongRow(std::string_view column, std::string_view value) {
    // A full set of values that loads, so a failing case differs from a good row in one cell. A
    // column name not in this list changes nothing and gives the plain row.
    const std::vector<std::pair<std::string, std::string>> cells = {
        {"ID", "1"},
        {"Level", "1"},
        {"Line", "0"},
        {"NameIDX", "5001"},
        {"MaxScore2Line", "18100"},
        {"MaxScore4Line", "19100"},
        {"MaxScore6Line", "20000"},
        {"Perfect", "100"},
        {"Great", "70"},
        {"Good", "40"},
        {"SoundFile", "Sound/song_01"},
        {"ComposerIDX", "5101"},
        {"Difficult", "0"},
        {"Endtime", "122"},
        {"BurningGage", "60"},
        {"BurningTime", "8"},
        {"BurningValue", "50"},
    };
    std::string row = "<row>";
    for (const auto& [name, text] : cells)
        row += "<" + name + ">" + (name == column ? std::string(value) : text) + "</" + name + ">";
    return row + "</row>";
}

TEST(TableRows, NumbersOutsideWhatTheRulesCanUseAreErrorsNamingThePlace) {
    struct Case {
        const char* column;
        const char* value;
        const char* message;  // empty: loads
    };
    const std::vector<Case> cases = {
        {"Line", "2", ""},
        {"Line", "7", "column 'Line': 7 is outside 0 to 2"},  // once a song of no notes
        {"Perfect", "4294967295", "column 'Perfect': 4294967295 is outside 0 to 100000"},
        {"Endtime", "4294967295", "column 'Endtime': 4294967295 is outside 1 to 3600"},
        {"Endtime", "0", "column 'Endtime': 0 is outside 1 to 3600"},
        {"BurningGage", "101", "column 'BurningGage': 101 is outside 0 to 100"},
        {"ComposerIDX", "4294967295", ""},  // a text index, any value
    };
    for (const Case& c : cases) {
        BaseSongTable songs;
        if (!*c.message) {
            EXPECT_TRUE(LoadRows(songs, SongRow(c.column, c.value))) << c.column << " " << c.value;
            continue;
        }
        try {
            LoadRows(songs, SongRow(c.column, c.value));
            ADD_FAILURE() << c.column << " " << c.value << ": no error";
        } catch (const TableDataError& error) {
            // Each case is a single row on a single line, so the place is the same throughout and
            // the whole message can be compared.
            EXPECT_EQ(std::string(error.what()),
                      std::string("Table/SongTable.xml row 1 (line 1): ") + c.message);
        }
    }
}

TEST(TableRows, LengthLimitsCountCharactersNotBytes) {
    struct Case {
        std::string text;
        bool loads;
    };
    const std::string hangul = "가";  // three bytes in UTF-8
    // 100 Hangul syllables are 300 bytes and load, while 101 plain letters are 101 bytes and do
    // not, so a limit in bytes could not pass all four cases.
    for (const Case& test : {Case{Repeat(hangul, 100), true}, Case{Repeat(hangul, 101), false},
                             Case{Repeat("a", 100), true}, Case{Repeat("a", 101), false}}) {
        BaseExpTable exp;
        const std::string rows = ExpRow(1, "1", test.text);
        if (test.loads) {
            ASSERT_TRUE(LoadRows(exp, rows));
            EXPECT_EQ(exp.Find(1)->m_szBurningImg, test.text);
        } else {
            EXPECT_THROW(LoadRows(exp, rows), TableDataError) << test.text.size();
        }
    }
    // The language column allows 512 characters, here 1536 bytes. The long text is the second
    // entry, after a short one, so the limit is checked beyond the first.
    for (const Case& test : {Case{Repeat(hangul, 512), true}, Case{Repeat(hangul, 513), false}}) {
        BaseStringTable strings;
        const std::string rows = "<row><Index>1</Index><language><value>x</value><value>" + test.text +
                                 "</value></language></row>";
        if (test.loads) {
            EXPECT_TRUE(LoadRows(strings, rows));
        } else {
            EXPECT_THROW(LoadRows(strings, rows), TableDataError);
        }
    }
}

TEST(TableRows, NoteRowWithoutNotesStillHoldsFullArrays) {
    const std::string full = Repeat("<value>0</value>", 301);
    // The key column is spelled with a small L at the front, unlike the Index of the string table.
    const std::string rows =
        "<row><lndex>10001</lndex><LineGroup>0</LineGroup><Direction>0</Direction><ElementKey>" + full +
        "</ElementKey><ElementKeyPress>" + full + "</ElementKeyPress></row>";
    BaseNoteTable notes;
    ASSERT_TRUE(LoadRows(notes, rows));
    EXPECT_EQ(notes.Find(10001u)->m_dwDirection, 0u);
    // ElementKeyPress has 300 entries for 301 slots. One too few is an error here; it is not
    // filled up with zeros.
    const std::string shortRow =
        "<row><lndex>10002</lndex><LineGroup>0</LineGroup><Direction>0</Direction><ElementKey>" + full +
        "</ElementKey><ElementKeyPress>" + Repeat("<value>0</value>", 300) + "</ElementKeyPress></row>";
    EXPECT_THROW(LoadRows(notes, shortRow), TableDataError);
}

// Long runs of byte-for-byte equal entries are taken as copies of the first: what they read, and
// the fault of one entry too many, must be exactly what reading them one by one gives.
TEST(TableRows, RunsOfEqualNoteEntriesReadAsEachEntryWould) {
    // ElementKeyPress is the same full list in each row, so a difference in the outcome can come
    // from ElementKey alone.
    const auto row = [](const std::string& keys) {
        return "<row><lndex>10001</lndex><LineGroup>0</LineGroup><Direction>0</Direction><ElementKey>" +
               keys + "</ElementKey><ElementKeyPress>" + Repeat("<value>0</value>", 301) +
               "</ElementKeyPress></row>";
    };
    // 301 slots of `fill`, but for the slots listed.
    const auto slots = [](std::uint32_t fill, std::vector<std::pair<std::size_t, std::uint32_t>> others) {
        std::vector<std::uint32_t> all(301, fill);
        for (const auto& [slot, value] : others) all[slot] = value;
        return all;
    };
    struct Case {
        std::string keys;
        std::vector<std::uint32_t> expected;
    };
    // Each list has 301 entries and treats the run differently: unbroken, broken in the middle at
    // slot 150, and broken at the last slot after entries with spaces between them. In the fourth,
    // the last entry reads as 2 like the rest but differs in its bytes. In the fifth, an empty
    // entry at slot 10 has to read 0 and not copy the 1 before it.
    const std::vector<Case> cases = {
        {Repeat("<value>7</value>", 301), slots(7, {})},
        {Repeat("<value>0</value>", 150) + "<value>5</value>" + Repeat("<value>0</value>", 150),
         slots(0, {{150, 5}})},
        {"<value>3</value>" + Repeat("<value>3</value>  ", 299) + "<value>4</value>", slots(3, {{300, 4}})},
        {Repeat("<value>2</value>\n", 300) + "<value> 2 </value>", slots(2, {})},
        {Repeat("<value>1</value>", 10) + "<value/>" + Repeat("<value>1</value>", 290), slots(1, {{10, 0}})},
    };
    for (const Case& test : cases) {
        BaseNoteTable notes;
        // Shows the start of the list, since a whole one runs to thousands of characters.
        ASSERT_TRUE(LoadRows(notes, row(test.keys))) << test.keys.substr(0, 80);
        const auto& keys = notes.Find(10001u)->m_dwElementKey;
        // Stops at the first wrong slot, as one bad run could otherwise report hundreds of
        // failures.
        for (std::size_t slot = 0; slot < 301; ++slot) ASSERT_EQ(keys[slot], test.expected[slot]) << slot;
    }
    // One entry past the last slot: the same fault whether it repeats the one before or not.
    const auto fault = [&](const std::string& keys) {
        table_test::TableFolder folder;
        BaseNoteTable notes;
        folder.Write(notes.SourceFileName(), table_test::TableText(row(keys)));
        notes.SetResources(&folder.Resources());
        engine::LogCapture log;
        try {
            notes.LoadTableXMLData(notes.SourceFileName());
        } catch (const TableDataError& error) {
            return std::string(error.what());
        }
        return std::string("loaded");
    };
    const std::string repeated = fault(Repeat("<value>0</value>", 302));
    // Needed beside the comparison below, which would also hold if both lists loaded without an
    // error.
    EXPECT_NE(repeated, "loaded");
    // The space in the last entry makes it differ in bytes from the others while it still reads as
    // 0, so it cannot be taken as a copy. The error must not depend on which way the extra entry
    // was read.
    EXPECT_EQ(repeated, fault(Repeat("<value>0</value>", 301) + "<value>0 </value>"));
}

TEST(TableRows, UnsignedKeysMapToSignedLookups) {
    BaseExpTable exp;
    // 4294967295 has the same 32 bits as the signed number -1. Keys are enumerated as signed
    // numbers, so both spellings of the key have to reach this one row.
    ASSERT_TRUE(LoadRows(exp, "<row><ID>4294967295</ID><SongExp/><BurningImg/><BurningFx/></row>"));
    EXPECT_NE(exp.Find(-1), nullptr);
    EXPECT_EQ(exp.Find(4294967295u), exp.Find(-1));
}

TEST(TableRows, FileRecordsItsPartsAndFindsNodesDepthFirst) {
    TableFile file;
    engine::LogCapture quiet;
    // Two file elements stand at the top: the later one gives the name, trimmed, the reverse of
    // repeated cells, where the first counts. The data element is empty, which still counts as
    // having data, with no rows. The spelling "colums" is the one the reader expects.
    ASSERT_TRUE(
        file.LoadXmlText("<t><data/><file> first </file><colums><c><x n='1'/></c><x n='2'/></colums>"
                         "<file>Last</file><!-- c --></t>",
                         "Probe"));
    EXPECT_EQ(file.FileName(), "Last");
    EXPECT_EQ(file.SourceName(), "Table/Probe.xml");
    ASSERT_TRUE(file.HasData());
    EXPECT_EQ(file.RowCount(), 0u);
    // The x with n=1 lies deeper but comes earlier in the document; a search level by level would
    // find n=2 first.
    const engine::XmlNode found = BaseTable::GetNode(file.ColumnNode(), "x");
    EXPECT_EQ(found.Attribute("n").Value(), "1");
    // The node the search starts from is itself a candidate, while "data", a sibling of it, lies
    // outside the search and gives an empty node.
    EXPECT_EQ(BaseTable::GetNode(file.ColumnNode(), "colums"), file.ColumnNode());
    EXPECT_FALSE(BaseTable::GetNode(file.ColumnNode(), "data"));
}

}  // namespace
}  // namespace Framework::Table
