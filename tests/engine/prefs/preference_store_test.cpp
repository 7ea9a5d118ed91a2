/*
 * Checks the preference store's everyday behaviour: defaults for absent keys, values and deletions
 * that last, folders made on demand, and a clear error when a folder cannot be made. The usual
 * pattern is to write through one store, let its scope close it, and read through a second, so the
 * answers come from the file and not from the first store's memory. The last test covers the
 * default data folder instead. The store's header comes before all other includes, so the
 * SQLITE_VERSION check after it sees only macros which that header brings in.
 */
#include "engine/prefs/preference_store.h"

#ifdef SQLITE_VERSION
#error "the preference store's public header must not bring in sqlite3.h"
#endif

#include <gtest/gtest.h>
#include <stdlib.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/prefs/data_folder.h"
#include "tests/engine/prefs/file_bytes.h"
#include "tests/engine/prefs/store_test_support.h"

namespace engine {
namespace {

using prefs_test::OpenStore;
using prefs_test::TempFolder;

TEST(PreferenceStore, AbsentKeysReadAsTheDefault) {
    TempFolder folder;
    auto store = OpenStore(folder.Path());
    ASSERT_TRUE(store);
    EXPECT_FALSE(store->HasKey("CompleteStage"));
    // The same absent key gives 3 here and 0 on the next line, so reading with a default does not
    // store that default.
    EXPECT_EQ(store->GetInt("CompleteStage", 3), 3);
    EXPECT_EQ(store->GetInt("CompleteStage"), 0);
    EXPECT_EQ(store->GetString("Option", "1|1|0"), "1|1|0");
    EXPECT_EQ(store->GetString("Option"), "");
    EXPECT_EQ(store->File(), folder.Path() / "prefs.sqlite");
}

TEST(PreferenceStore, IntsSurviveCloseAndReopen) {
    TempFolder folder;
    // The list includes both ends of the int range, where a narrower type or a lost sign would
    // show.
    const std::vector<int> values = {0, 1, -1, 42, -123456, 2000000000, INT_MIN, INT_MAX};
    {
        auto store = OpenStore(folder.Path());
        ASSERT_TRUE(store);
        for (std::size_t i = 0; i < values.size(); ++i) {
            ASSERT_TRUE(store->SetInt("Int" + std::to_string(i), values[i]));
        }
    }
    auto reopened = OpenStore(folder.Path());
    ASSERT_TRUE(reopened);
    for (std::size_t i = 0; i < values.size(); ++i) {
        // The default 7 is not among the values, so a key that was lost cannot pass for one that
        // was kept.
        EXPECT_EQ(reopened->GetInt("Int" + std::to_string(i), 7), values[i]) << "key Int" << i;
    }
}

TEST(PreferenceStore, StringsSurviveCloseAndReopen) {
    TempFolder folder;
    // These are texts that careless storage would spoil: UTF-8 beyond ASCII, 200000 characters,
    // outer spaces and a zero byte in the middle. That last one needs its explicit length of 12 (6
    // + 1 + 5), since the constructor would otherwise stop at the zero.
    const std::vector<std::string> values = {
        "",
        "3|1|0|2",
        "Nuklet 元素 ☢ Ñandú ก๊าซ",
        std::string(200000, 'x'),
        std::string("before\0after", 12),
        " spaced ",
    };
    {
        auto store = OpenStore(folder.Path());
        ASSERT_TRUE(store);
        for (std::size_t i = 0; i < values.size(); ++i) {
            ASSERT_TRUE(store->SetString("Text" + std::to_string(i), values[i]));
        }
        ASSERT_TRUE(store->SetString("", "empty key"));
    }
    auto reopened = OpenStore(folder.Path());
    ASSERT_TRUE(reopened);
    for (std::size_t i = 0; i < values.size(); ++i) {
        EXPECT_TRUE(reopened->HasKey("Text" + std::to_string(i)));
        EXPECT_EQ(reopened->GetString("Text" + std::to_string(i), "default"), values[i]) << "key Text" << i;
    }
    EXPECT_EQ(reopened->GetString(""), "empty key");
}

TEST(PreferenceStore, ReadingTheOtherTypeGivesTheDefault) {
    TempFolder folder;
    {
        auto store = OpenStore(folder.Path());
        ASSERT_TRUE(store);
        // The text looks like a number on purpose: GetInt must still give its default, -1, and not
        // convert it to 12.
        ASSERT_TRUE(store->SetString("Language", "12"));
        ASSERT_TRUE(store->SetInt("UserExp", 250));
        EXPECT_EQ(store->GetInt("Language", -1), -1);
        EXPECT_EQ(store->GetString("UserExp", "none"), "none");
        ASSERT_TRUE(store->SetInt("Language", 4));  // a key may change type
    }
    auto reopened = OpenStore(folder.Path());
    ASSERT_TRUE(reopened);
    // HasKey tells whether the key exists, whatever its type, even where GetString falls back to
    // its default.
    EXPECT_TRUE(reopened->HasKey("UserExp"));
    EXPECT_EQ(reopened->GetString("UserExp", "none"), "none");
    EXPECT_EQ(reopened->GetInt("UserExp", -1), 250);
    EXPECT_EQ(reopened->GetInt("Language", -1), 4);
    // After the change of type only the int is left; the earlier text "12" must not come back from
    // the file.
    EXPECT_EQ(reopened->GetString("Language", "none"), "none");
}

TEST(PreferenceStore, EachWriteIsCommittedAtOnce) {
    TempFolder folder;
    // The writer stays open to the end of the test, so the reader cannot owe its values to a
    // commit made on closing.
    auto writer = OpenStore(folder.Path());
    ASSERT_TRUE(writer);
    ASSERT_TRUE(writer->SetInt("UserLevel", 5));
    ASSERT_TRUE(writer->SetString("StageScore", "100|0"));
    auto reader = OpenStore(folder.Path());  // a second connection sees only what is committed
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->GetInt("UserLevel"), 5);
    EXPECT_EQ(reader->GetString("StageScore"), "100|0");
}

TEST(PreferenceStore, DeletionsSurviveReopen) {
    TempFolder folder;
    {
        auto store = OpenStore(folder.Path());
        ASSERT_TRUE(store);
        ASSERT_TRUE(store->SetInt("Tutorial", 1));
        ASSERT_TRUE(store->SetInt("Item", 2));
        ASSERT_TRUE(store->DeleteKey("Tutorial"));
        // Deleting a key that was never set counts as success.
        ASSERT_TRUE(store->DeleteKey("NeverSet"));
        EXPECT_FALSE(store->HasKey("Tutorial"));
    }
    {
        auto store = OpenStore(folder.Path());
        ASSERT_TRUE(store);
        // The check before closing looked at memory; this one shows that the deletion reached the
        // file, while Item next to it was left alone.
        EXPECT_FALSE(store->HasKey("Tutorial"));
        EXPECT_EQ(store->GetInt("Item"), 2);
        ASSERT_TRUE(store->DeleteAll());
        EXPECT_FALSE(store->HasKey("Item"));
    }
    auto store = OpenStore(folder.Path());
    ASSERT_TRUE(store);
    EXPECT_FALSE(store->HasKey("Item"));
}

TEST(PreferenceStore, CreatesAMissingFolder) {
    TempFolder folder;
    // Two levels are missing, so the store has to create the parent as well, and the space must
    // survive in the path.
    const std::filesystem::path nested = folder.Path() / "user" / "data dir";
    {
        auto store = OpenStore(nested);
        ASSERT_TRUE(store);
        ASSERT_TRUE(store->SetInt("PlayTime", 9));
    }
    EXPECT_TRUE(std::filesystem::is_regular_file(nested / "prefs.sqlite"));
    auto reopened = OpenStore(nested);
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->GetInt("PlayTime"), 9);
}

TEST(PreferenceStore, AFolderThatCannotBeCreatedIsAClearError) {
    TempFolder folder;
    prefs_test::WriteBytes(folder.Path() / "plain file", "not a folder");
    // In the first case the path itself is a plain file; in the second, a plain file stands where
    // a parent folder is needed.
    for (const auto& path : {folder.Path() / "plain file", folder.Path() / "plain file" / "below"}) {
        const LogCapture capture;
        // Calls Open directly because the test needs the error inside the Result.
        auto opened = PreferenceStore::Open(path);
        ASSERT_FALSE(opened.Ok()) << path;
        EXPECT_NE(opened.GetError().message.find("cannot create the preference folder"), std::string::npos)
            << opened.GetError().Describe();
        // The error names the path that was asked for, which in the second case ends in "below"
        // and is not the plain file in the way.
        EXPECT_EQ(opened.GetError().file, path.string());
    }
}

TEST(PreferenceStore, DefaultDataFolderIsTheUsersDataFolderForTheGame) {
    TempFolder home;
    const char* previous = getenv("XDG_DATA_HOME");
    // The value is copied because setenv below may invalidate the pointer that getenv returned.
    const std::optional<std::string> saved =
        previous != nullptr ? std::optional<std::string>(previous) : std::nullopt;
    setenv("XDG_DATA_HOME", home.Path().c_str(), 1);
    const Result<std::filesystem::path> folder = DefaultDataFolder();
    // The environment belongs to the whole process, so it is restored before the first ASSERT,
    // which could leave the test early. A variable that was unset is removed again, not set to an
    // empty text.
    if (saved) {
        setenv("XDG_DATA_HOME", saved->c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
    ASSERT_TRUE(folder.Ok()) << folder.GetError().Describe();
    // Compares the folders themselves and not their spelling. That needs the folder to exist, so
    // DefaultDataFolder must have created it under the temporary home.
    EXPECT_TRUE(std::filesystem::equivalent(folder.Value(), home.Path() / "Quillmarsh" / "Nuklets"));
}

}  // namespace
}  // namespace engine
