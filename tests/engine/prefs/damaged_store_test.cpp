/*
 * Feeds the preference store files it cannot use and checks that opening still succeeds, with an
 * empty store and the old file kept under another name. Most damage starts from real bytes: a
 * store is written in a scratch folder, closed, read back, then cut or patched. The parameterized
 * test writes those bytes as prefs.sqlite, opens the folder through a shared checker and compares
 * the file moved aside with the original. The plain tests cover a folder in the file's place, an
 * empty file, and MoveDamagedFileAside called directly.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/prefs/damaged_file.h"
#include "engine/prefs/preference_store.h"
#include "tests/engine/prefs/file_bytes.h"
#include "tests/engine/prefs/store_test_support.h"

namespace engine {
namespace {

using prefs_test::OpenStore;
using prefs_test::ReadBytes;
using prefs_test::TempFolder;
using prefs_test::WriteBytes;

// Offsets below count in pages of this size: the first page is bytes 0 to 4095, and 2 * kPageSize
// is where the third begins.
constexpr std::size_t kPageSize = 4096;  // SQLite's default, which the store keeps

// The bytes of a healthy store holding `keys` keys, made by the store itself.
std::string HealthyStoreBytes(int keys) {
    TempFolder scratch;
    {
        // This scope ends the batch and then closes the store, so the file is complete before it
        // is read below.
        auto store = OpenStore(scratch.Path());
        if (!store) return {};
        PreferenceBatch batch = store->BeginBatch();
        for (int i = 0; i < keys; ++i) EXPECT_TRUE(store->SetInt("Stage" + std::to_string(i), i));
        EXPECT_TRUE(batch.Commit());
    }
    EXPECT_FALSE(std::filesystem::exists(scratch.Path() / "prefs.sqlite-wal"))
        << "closing checkpoints the log";
    return ReadBytes(scratch.Path() / "prefs.sqlite");
}

// Replaces every `from` in the first page (where SQLite keeps the schema) by `to`, of the same length.
std::string PatchSchema(std::string bytes, const std::string& from, const std::string& to) {
    // The search resumes at the place just patched, so `to` must differ from `from`, or the loop
    // would find the same match forever. Equal lengths keep every later offset in the page valid.
    for (std::size_t at = bytes.find(from); at != std::string::npos && at < kPageSize;
         at = bytes.find(from, at)) {
        bytes.replace(at, to.size(), to);
    }
    return bytes;
}

// A store whose one row, key "Broken", has its int 0 turned into NULL: a row holding neither value.
std::string RowWithNoValueBytes() {
    TempFolder scratch;
    {
        auto store = OpenStore(scratch.Path());
        if (!store) return {};
        EXPECT_TRUE(store->SetInt("Broken", 0));
    }
    std::string bytes = ReadBytes(scratch.Path() / "prefs.sqlite");
    // The record header: its size, the key's type (text of 6 bytes), int 0 (type 8), NULL (type 0).
    const std::string header(
        "\x04\x19\x08\x00"
        "Broken",
        10);
    // The literal holds a zero byte, hence its explicit length: 4 header bytes and 6 of key text.
    // SQLite gives text the type 13 + 2 * length, so 0x19, which is 25, means six bytes.
    const std::size_t at = bytes.find(header);
    EXPECT_NE(at, std::string::npos);
    // Types 8 and 0 both store no bytes in the record's body, so this single byte turns the int
    // into NULL and leaves the record's size right.
    if (at != std::string::npos) bytes[at + 2] = '\0';
    return bytes;
}

// The bytes come from a function, so a case's store is built when its test runs, not when the list
// is made.
struct DamageCase {
    const char* name;
    std::function<std::string()> bytes;  // what prefs.sqlite holds before the store opens it
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in DamageCase's namespace.
void PrintTo(const DamageCase& damage, std::ostream* out) {
    *out << damage.name;
}

const std::vector<DamageCase>& DamageCases() {
    static const std::vector<DamageCase> cases = {
        {"NotADatabase", [] { return std::string("CompleteStage=3\nUserExp=120\n"); }},
        {"RandomBytes",
         [] {
             // The fixed seed gives the same 8192 bytes on each run, so a failure can be repeated.
             std::mt19937 random(5);
             std::string bytes(2 * kPageSize, '\0');
             for (char& byte : bytes) byte = static_cast<char>(random());
             return bytes;
         }},
        {"HeaderOnly", [] { return HealthyStoreBytes(400).substr(0, 100); }},
        {"TruncatedAfterFirstPage", [] { return HealthyStoreBytes(400).substr(0, kPageSize + 100); }},
        {"DamagedPage",
         [] {
             // Overwrites bytes 8192 to 12287, the third page, and leaves the first two as they
             // were. The store needs enough keys to reach that far: replace throws when its start
             // lies past the end.
             std::string bytes = HealthyStoreBytes(400);
             bytes.replace(2 * kPageSize, kPageSize, std::string(kPageSize, '\x5a'));
             return bytes;
         }},
        {"RowWithNoValue", [] { return RowWithNoValueBytes(); }},
        {"TableOfTheWrongShape",
         [] { return PatchSchema(HealthyStoreBytes(3), "text_value", "text_noted"); }},
        {"SomeoneElsesTable", [] { return PatchSchema(HealthyStoreBytes(3), "prefs", "notes"); }},
    };
    return cases;
}

std::vector<std::filesystem::path> MovedAside(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> moved;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // Searching backwards from position 0 makes this a starts-with test. A log moved along
        // with its database has the same prefix and would count too.
        if (entry.path().filename().string().rfind("prefs.sqlite.corrupt-", 0) == 0)
            moved.push_back(entry.path());
    }
    return moved;
}

// After a damaged file: one error line naming it, the file kept aside, defaults, and a store that works.
void ExpectMovedAsideAndStartedEmpty(const std::filesystem::path& folder, const LogCapture& log) {
    const std::filesystem::path file = folder / "prefs.sqlite";
    auto store = OpenStore(folder);
    // A failed ASSERT leaves only this function; the calling test carries on with its own checks.
    ASSERT_TRUE(store);
    // The healthy stores did hold Stage1, with the value 1, so its absence shows that nothing was
    // carried over from the damaged file.
    EXPECT_FALSE(store->HasKey("Stage1"));
    EXPECT_EQ(store->GetInt("Stage1", -5), -5);
    ASSERT_EQ(log.Count(LogLevel::Error, ""), 1u);
    EXPECT_EQ(log.Count(LogLevel::Error, file.string() + " is unusable ("), 1u) << log.Lines().back().text;
    EXPECT_EQ(log.Lines().back().text.find('\n'), std::string::npos);
    ASSERT_TRUE(store->SetInt("Stage1", 11));
    // Closing first means the 11 below is read back from the new file.
    store.reset();
    auto reopened = OpenStore(folder);
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->GetInt("Stage1"), 11);
    // Still one error in total: the replacement file is not itself taken for a damaged one.
    EXPECT_EQ(log.Count(LogLevel::Error, ""), 1u);
}

class PreferenceStoreDamage : public ::testing::TestWithParam<DamageCase> {};

TEST_P(PreferenceStoreDamage, FileIsMovedAsideKeptAndTheStoreStartsEmpty) {
    TempFolder folder;
    const std::string original = GetParam().bytes();
    ASSERT_FALSE(original.empty());
    WriteBytes(folder.Path() / "prefs.sqlite", original);
    // Capturing starts after the bytes are made, so building the healthy store adds nothing to the
    // counts.
    const LogCapture log;
    ExpectMovedAsideAndStartedEmpty(folder.Path(), log);
    const auto moved = MovedAside(folder.Path());
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(ReadBytes(moved[0]), original);
    EXPECT_NE(log.Lines()[0].text.find(moved[0].string()), std::string::npos) << log.Lines()[0].text;
}

INSTANTIATE_TEST_SUITE_P(Kinds, PreferenceStoreDamage, ::testing::ValuesIn(DamageCases()),
                         [](const ::testing::TestParamInfo<DamageCase>& caseInfo) {
                             // GoogleTest puts this into the test's name, so each case name must
                             // be unique and made of letters, digits or underscores.
                             return caseInfo.param.name;
                         });

TEST(PreferenceStoreDamagedFile, FolderInThePlaceOfTheFileIsMovedAsideWithItsContents) {
    TempFolder folder;
    std::filesystem::create_directory(folder.Path() / "prefs.sqlite");
    WriteBytes(folder.Path() / "prefs.sqlite" / "note.txt", "kept");
    const LogCapture log;
    ExpectMovedAsideAndStartedEmpty(folder.Path(), log);
    const auto moved = MovedAside(folder.Path());
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(ReadBytes(moved[0] / "note.txt"), "kept");
}

TEST(PreferenceStoreDamagedFile, EmptyFileIsANewStoreNotDamage) {
    TempFolder folder;
    WriteBytes(folder.Path() / "prefs.sqlite", "");  // what a kill right after creating the file leaves
    const LogCapture log;
    {
        auto store = OpenStore(folder.Path());
        ASSERT_TRUE(store);
        EXPECT_FALSE(store->HasKey("Stage1"));
        ASSERT_TRUE(store->SetInt("Stage1", 2));
    }
    auto reopened = OpenStore(folder.Path());
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->GetInt("Stage1"), 2);
    EXPECT_EQ(log.Count(LogLevel::Error, ""), 0u);
    EXPECT_TRUE(MovedAside(folder.Path()).empty());
}

TEST(PreferenceStoreDamagedFile, MovingAsideNeverOverwritesAndTakesTheLogAlong) {
    TempFolder folder;
    const std::filesystem::path file = folder.Path() / "prefs.sqlite";
    // Both moves get the same time, which makes their target names collide and forces the "-2"
    // suffix.
    const auto when = std::chrono::system_clock::now();
    WriteBytes(file, "first");
    const Result<std::filesystem::path> first = MoveDamagedFileAside(file, when);
    ASSERT_TRUE(first.Ok()) << first.GetError().Describe();
    EXPECT_EQ(first.Value().filename().string().rfind("prefs.sqlite.corrupt-", 0), 0u) << first.Value();
    // Only the length is compared, since the stamp depends on the clock: 21 characters of prefix
    // and 15 of date and time.
    EXPECT_EQ(first.Value().filename().string().size(),
              std::string("prefs.sqlite.corrupt-20261223-021500").size());

    WriteBytes(file, "second");
    WriteBytes(folder.Path() / "prefs.sqlite-wal", "second log");
    const Result<std::filesystem::path> second = MoveDamagedFileAside(file, when);
    ASSERT_TRUE(second.Ok()) << second.GetError().Describe();
    EXPECT_EQ(second.Value().string(), first.Value().string() + "-2");
    EXPECT_EQ(ReadBytes(first.Value()), "first");
    EXPECT_EQ(ReadBytes(second.Value()), "second");
    // The log takes the moved file's full name plus "-wal", which is where SQLite looks for a
    // database's log.
    EXPECT_EQ(ReadBytes(second.Value().string() + "-wal"), "second log");
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "prefs.sqlite-wal"));
}

}  // namespace
}  // namespace engine
