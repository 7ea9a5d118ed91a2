// Files the player may not write or not read, a second game on the same folder, and a lock held on
// the file for a moment: the store keeps progress instead of setting it aside or failing a save.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/log.h"
#include "engine/prefs/player_data.h"
#include "engine/prefs/preference_store.h"
#include "engine/runtime/headless_driver.h"
#include "engine/services/player_notice.h"
#include "tests/engine/prefs/file_bytes.h"
#include "tests/engine/prefs/store_test_support.h"
#include "tests/engine/prefs/unprivileged.h"

namespace engine {
namespace {

using prefs_test::ExpectAsPlayer;
using prefs_test::OpenStore;
using prefs_test::OpenToOthers;
using prefs_test::ReadBytes;
using prefs_test::TempFolder;
namespace fs = std::filesystem;

// A closed store in `folder` holding UserLevel 7 and StageExp "4950", with the given file mode.
void MakeStore(const fs::path& folder, fs::perms mode) {
    {
        // The inner block ends the store's life before the mode changes below, so the file is
        // closed and holds both values by the time a test opens it again.
        auto store = OpenStore(folder);
        ASSERT_TRUE(store);
        ASSERT_TRUE(store->SetInt("UserLevel", 7));
        ASSERT_TRUE(store->SetString("StageExp", "4950"));
    }
    // mkdtemp makes the folder with mode 0700, which would keep user nobody out whatever the
    // file's mode; once it is open to all, the file's own mode decides what the child may do.
    OpenToOthers(folder);
    fs::permissions(folder / PreferenceStore::kFileName, mode);
}

std::size_t FilesIn(const fs::path& folder) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// Mode 0600 leaves the file to the user who made it; when the tests run as root, the child is user
// nobody and has no right to it.
TEST(PreferenceStoreAccess, AFileThePlayerMayNotReadIsLeftAloneAndTheStoreDoesNotOpen) {
    TempFolder folder;
    MakeStore(folder.Path(), fs::perms::owner_read | fs::perms::owner_write);
    const std::string before = ReadBytes(folder.Path() / PreferenceStore::kFileName);
    ExpectAsPlayer([&]() -> std::string {
        // The capture is made inside the child because the two processes share no memory after the
        // fork; the returned text is what carries a failure back to the parent.
        const LogCapture log;
        auto opened = PreferenceStore::Open(folder.Path());
        if (opened) return "opened a file it may not read";
        const std::string reason = opened.GetError().Describe();
        if (reason.find("cannot be read (Permission denied)") == std::string::npos)
            return "reason: " + reason;
        if (log.Count(LogLevel::Error, "") != 0) return "logged as damage: " + log.Lines().front().text;
        return {};
    });
    // What the child does on disk outlasts it, so the parent can look here. The folder is writable
    // to the child, so a rename or a new file was possible and would show.
    EXPECT_EQ(FilesIn(folder.Path()), 1u) << "nothing moved aside";
    EXPECT_EQ(ReadBytes(folder.Path() / PreferenceStore::kFileName), before);
}

TEST(PreferenceStoreAccess, AReadOnlyFileLoadsItsValuesAndRefusesEveryWrite) {
    TempFolder folder;
    // All three read bits are set, since the child may be the file's owner in an ordinary run or
    // user nobody in a root run; neither gets a write bit.
    MakeStore(folder.Path(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::string before = ReadBytes(folder.Path() / PreferenceStore::kFileName);
    ExpectAsPlayer([&]() -> std::string {
        const LogCapture log;
        auto opened = PreferenceStore::Open(folder.Path());
        if (!opened) return "did not open: " + opened.GetError().Describe();
        PreferenceStore& store = *opened.Value();
        if (!store.ReadOnly()) return "not read-only";
        if (store.GetInt("UserLevel") != 7 || store.GetString("StageExp") != "4950") return "values lost";
        if (log.Count(LogLevel::Warning, "can be read but not written") != 1) return "no one warning";
        if (store.SetInt("UserLevel", 8)) return "a write succeeded";
        {
            // The batch has its own block so that it is gone before the values are read below.
            // SetString's result is dropped because Commit gives the verdict tested here.
            PreferenceBatch batch = store.BeginBatch();
            (void)store.SetString("StageExp", "0");
            if (batch.Commit()) return "a batch committed";
        }
        if (store.GetInt("UserLevel") != 7 || store.GetString("StageExp") != "4950") return "memory changed";
        if (log.Count(LogLevel::Error, "") != 0)
            return "refused writes logged errors: " + log.Lines().back().text;
        return {};
    });
    EXPECT_EQ(ReadBytes(folder.Path() / PreferenceStore::kFileName), before);
}

TEST(PreferenceStoreAccess, AZeroLengthFileIsSaidToBeNew) {
    TempFolder folder;
    prefs_test::WriteBytes(folder.Path() / PreferenceStore::kFileName, "");
    const LogCapture log;
    ASSERT_TRUE(OpenStore(folder.Path()));
    // The store opens without an error, so this warning is the one sign checked here that a file
    // was present but held nothing.
    EXPECT_EQ(log.Count(LogLevel::Warning, (folder.Path() / "prefs.sqlite").string() + " is empty"), 1u);
}

TEST(PlayerData, OneGameHoldsTheDataFolderAndTellsTheNextWhichFolderIsInUse) {
    TempFolder folder;
    const LogCapture log;
    PlayerData first = OpenPlayerData(folder.Path());
    ASSERT_TRUE(first.store);
    EXPECT_FALSE(first.folderInUse);
    EXPECT_FALSE(first.notSaved);
    PlayerData second = OpenPlayerData(folder.Path());
    EXPECT_FALSE(second.store);
    ASSERT_TRUE(second.folderInUse);
    EXPECT_EQ(*second.folderInUse, folder.Path());
    EXPECT_EQ(log.Count(LogLevel::Error,
                        "the data folder " + folder.Path().string() + " is in use by another game"),
              1u);
    // Assigning an empty PlayerData destroys what `first` held, its store included, and that frees
    // the folder. `second` is still alive here but has no store, so it is not in the way.
    first = {};
    EXPECT_TRUE(OpenPlayerData(folder.Path()).store) << "the lock ends with the game";
}

TEST(PlayerData, AReadOnlyStoreIsNoticedForThePlayer) {
    TempFolder folder;
    MakeStore(folder.Path(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    ExpectAsPlayer([&]() -> std::string {
        PlayerData data = OpenPlayerData(folder.Path());
        if (!data.store || data.store->GetInt("UserLevel") != 7) return "progress not loaded";
        if (!data.notSaved) return "no notice";
        if (data.notSaved->reason != NotSavedNotice::Reason::StoreReadOnly ||
            data.notSaved->file != data.store->File())
            return "notice for another reason: '" + data.notSaved->english + "'";
        if (data.notSaved->english.find("Progress cannot be saved this session") == std::string::npos)
            return "no notice: '" + data.notSaved->english + "'";
        return {};
    });
}

TEST(PlayerData, APlayWithoutSavingShowsThePlayerOneNoticeThatGoesAway) {
    TempFolder folder;
    MakeStore(folder.Path(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    ExpectAsPlayer([&]() -> std::string {
        RuntimeOptions options;
        options.assetsRoot = folder.Path() / "assets";
        options.dataFolder = folder.Path();
        // Each frame advances the game by 0.25 seconds, so the notice is looked for after one
        // frame, at 0.25, and again after 40 more, at 10.25.
        HeadlessDriver driver(options, 0.25);
        driver.Start();
        driver.RunFrames(1);
        const PlayerNotice* notice = PlayerNotice::Find(driver.GetWorld());
        if (!notice) return "no notice on screen";
        if (notice->Message() != "Progress cannot be saved this session: " +
                                     (folder.Path() / "prefs.sqlite").string() + " is read-only.")
            return "notice: " + notice->Message();
        driver.RunFrames(40);  // 10 seconds
        if (PlayerNotice::Find(driver.GetWorld())) return "the notice stays";
        return {};
    });
}

TEST(PreferenceStoreAccess, AWriteWaitsForALockHeldAMomentElsewhere) {
    TempFolder folder;
    auto store = OpenStore(folder.Path());
    ASSERT_TRUE(store);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((folder.Path() / PreferenceStore::kFileName).c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes SQLite's write lock at once, without a write of its own, so the lock
    // is held before SetInt runs; a plain BEGIN would take none yet.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    std::thread release([other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    });
    const Status written = store->SetInt("PlayTime", 12);
    // Joined before the close, since the thread uses `other` for its COMMIT and must be done with
    // it first.
    release.join();
    sqlite3_close(other);
    EXPECT_TRUE(written) << written.GetError().Describe();
    // Closing this store makes the next one load PlayTime from the file, so the 12 read back shows
    // that the write reached the file and not just memory.
    store.reset();
    EXPECT_EQ(OpenStore(folder.Path())->GetInt("PlayTime"), 12);
}

}  // namespace
}  // namespace engine
