/*
 * Checks that a batch of preference writes reaches the disk whole or not at all, and that the
 * values in memory follow. The tests write through the fixture's store, then open another store on
 * the same folder to see what has been committed, often while the first still holds pending
 * values. Batches end here by Commit, by leaving their scope, through an outer batch or because
 * the store closes, and one test meets a locked file. Expected errors and warnings are counted by
 * a piece of their text.
 */
#include "engine/prefs/preference_batch.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "tests/engine/prefs/file_bytes.h"
#include "tests/engine/prefs/store_test_support.h"

namespace engine {
namespace {

using prefs_test::OpenStore;
using prefs_test::TempFolder;

// BeginBatch can still return a batch by value, because C++17 builds the result directly in the
// caller's variable.
static_assert(!std::is_copy_constructible_v<PreferenceBatch> &&
                  !std::is_move_constructible_v<PreferenceBatch>,
              "a batch stays in the scope that began it");

// Even indexes hold ints and odd ones text, so 15 keys make 8 ints and 7 strings.
constexpr int kKeys = 15;

std::string Key(int index) {
    return "Key" + std::to_string(index);
}

// With value 7, Key0 becomes the int 7 and Key1 the text "7|x". A failed write ends this helper
// only, not the test that called it.
void WriteKeys(PreferenceStore& store, int value) {
    for (int i = 0; i < kKeys; ++i) {
        const Status written =
            i % 2 == 0 ? store.SetInt(Key(i), value) : store.SetString(Key(i), std::to_string(value) + "|x");
        ASSERT_TRUE(written);
    }
}

// How many of the keys hold `value` in a store opened afresh on `folder`: what is on disk.
int KeysOnDiskHolding(const std::filesystem::path& folder, int value) {
    auto store = OpenStore(folder);
    // No count can be -1, so a failed open fails the caller's comparison, whether it expects 0 or
    // kKeys.
    if (!store) return -1;
    int holding = 0;
    for (int i = 0; i < kKeys; ++i) {
        // A missing int key reads as -1, which no test here writes, so it is never counted as
        // holding the value.
        const bool holds = i % 2 == 0 ? store->GetInt(Key(i), -1) == value
                                      : store->GetString(Key(i)) == std::to_string(value) + "|x";
        holding += holds ? 1 : 0;
    }
    return holding;
}

class PreferenceBatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        _store = OpenStore(_folder.Path());
        // A fatal failure in SetUp makes GoogleTest skip the test body, so Store() is not reached
        // with a null pointer.
        ASSERT_TRUE(_store);
    }
    const std::filesystem::path& Folder() const { return _folder.Path(); }
    // Must not be called after CloseStore, which leaves the pointer null.
    PreferenceStore& Store() { return *_store; }
    void CloseStore() { _store.reset(); }

    // Declared before the store, so it is destroyed after it and is still capturing when the store
    // closes.
    const LogCapture _log;

private:
    TempFolder _folder;
    // Declared after _folder, so the store closes before the folder object is destroyed.
    std::unique_ptr<PreferenceStore> _store;
};

TEST_F(PreferenceBatchTest, CommitWritesEveryKeyInOneCommit) {
    PreferenceBatch batch = Store().BeginBatch();
    EXPECT_TRUE(Store().InBatch());
    WriteKeys(Store(), 7);
    EXPECT_EQ(Store().GetInt(Key(0)), 7);  // reads see the batch at once
    // The second store finds none of the new values, although the first one already reads them.
    EXPECT_EQ(KeysOnDiskHolding(Folder(), 7), 0);
    EXPECT_TRUE(batch.Commit());
    EXPECT_FALSE(Store().InBatch());
    EXPECT_EQ(KeysOnDiskHolding(Folder(), 7), kKeys);
    EXPECT_EQ(_log.Count(LogLevel::Error, ""), 0u);
}

TEST_F(PreferenceBatchTest, EndingWithoutCommitRollsBackMemoryAndDisk) {
    WriteKeys(Store(), 1);
    ASSERT_TRUE(Store().SetInt("Untouched", 5));
    {
        PreferenceBatch batch = Store().BeginBatch();
        WriteKeys(Store(), 2);
        ASSERT_TRUE(Store().SetInt("New", 3));
        ASSERT_TRUE(Store().DeleteKey(Key(0)));
        // Deleting everything last hides the earlier changes of the batch, so the rollback has to
        // undo overwriting, adding and deleting alike.
        ASSERT_TRUE(Store().DeleteAll());
        EXPECT_FALSE(Store().HasKey("Untouched"));
    }
    EXPECT_FALSE(Store().InBatch());
    EXPECT_EQ(_log.Count(LogLevel::Warning, "ended without Commit"), 1u);
    EXPECT_FALSE(Store().HasKey("New"));
    EXPECT_EQ(Store().GetInt("Untouched"), 5);
    EXPECT_EQ(Store().GetInt(Key(0)), 1);
    EXPECT_EQ(Store().GetString(Key(1)), "1|x");
    CloseStore();
    // The count includes Key0, which the batch had deleted on its own as well.
    EXPECT_EQ(KeysOnDiskHolding(Folder(), 1), kKeys);
    auto reopened = OpenStore(Folder());
    ASSERT_TRUE(reopened);
    EXPECT_FALSE(reopened->HasKey("New"));
    EXPECT_EQ(reopened->GetInt("Untouched"), 5);
}

TEST_F(PreferenceBatchTest, WritesAfterABatchAreWriteThroughAgain) {
    {
        PreferenceBatch batch = Store().BeginBatch();
        ASSERT_TRUE(Store().SetInt("Inside", 1));
        ASSERT_TRUE(batch.Commit());
    }
    ASSERT_TRUE(Store().SetInt("After", 2));
    // The first store is still open, so both values must have reached the file without waiting for
    // it to close.
    auto reader = OpenStore(Folder());
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->GetInt("Inside"), 1);
    EXPECT_EQ(reader->GetInt("After"), 2);
}

TEST_F(PreferenceBatchTest, NestedBatchJoinsAndOnlyTheOutermostCommits) {
    PreferenceBatch outer = Store().BeginBatch();
    ASSERT_TRUE(Store().SetInt("Outer", 1));
    {
        PreferenceBatch inner = Store().BeginBatch();
        WriteKeys(Store(), 4);
        // The inner Commit succeeds but only hands its writes to the outer batch; the count of 0
        // below shows that none are on disk yet.
        EXPECT_TRUE(inner.Commit());
    }
    EXPECT_TRUE(Store().InBatch());
    EXPECT_EQ(KeysOnDiskHolding(Folder(), 4), 0);
    EXPECT_TRUE(outer.Commit());
    EXPECT_EQ(KeysOnDiskHolding(Folder(), 4), kKeys);
    EXPECT_EQ(Store().GetInt("Outer"), 1);
}

TEST_F(PreferenceBatchTest, OuterRollbackUndoesACommittedInnerBatch) {
    {
        PreferenceBatch outer = Store().BeginBatch();
        // Declared second, so it is destroyed first; the outer batch then ends without Commit and
        // takes the inner one's writes with it.
        PreferenceBatch inner = Store().BeginBatch();
        WriteKeys(Store(), 4);
        EXPECT_TRUE(inner.Commit());
    }
    EXPECT_FALSE(Store().HasKey(Key(0)));
    EXPECT_EQ(KeysOnDiskHolding(Folder(), 4), 0);
}

TEST_F(PreferenceBatchTest, AnInnerBatchEndingWithoutCommitFailsTheWholeBatch) {
    ASSERT_TRUE(Store().SetInt("Before", 1));
    PreferenceBatch outer = Store().BeginBatch();
    // Changes 1 to 2 inside the batch, so reading 1 at the end proves a rollback and not merely a
    // refused later write.
    ASSERT_TRUE(Store().SetInt("Before", 2));
    { PreferenceBatch inner = Store().BeginBatch(); }
    EXPECT_FALSE(Store().SetInt("Later", 3)) << "writes into a failed batch report the failure";
    const Status committed = outer.Commit();
    ASSERT_FALSE(committed);
    EXPECT_NE(committed.GetError().message.find("inner batch"), std::string::npos);
    EXPECT_EQ(_log.Count(LogLevel::Error, "rolled back"), 1u);
    EXPECT_EQ(Store().GetInt("Before"), 1);
    EXPECT_FALSE(Store().HasKey("Later"));
    CloseStore();
    auto reopened = OpenStore(Folder());
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->GetInt("Before"), 1);
    EXPECT_FALSE(reopened->HasKey("Later"));
}

TEST_F(PreferenceBatchTest, ASecondCommitIsAnError) {
    PreferenceBatch batch = Store().BeginBatch();
    ASSERT_TRUE(Store().SetInt("Once", 1));
    ASSERT_TRUE(batch.Commit());
    // The second call reports failure but undoes nothing: the value from the first Commit stays.
    EXPECT_FALSE(batch.Commit());
    EXPECT_EQ(_log.Count(LogLevel::Error, "already ended"), 1u);
    EXPECT_EQ(Store().GetInt("Once"), 1);
}

TEST_F(PreferenceBatchTest, CommittingTheOuterBatchWhileAnInnerOneIsOpenRollsBack) {
    PreferenceBatch outer = Store().BeginBatch();
    // A plain new with the call as its argument builds the batch in place; std::make_unique would
    // need the move constructor that the type lacks.
    const std::unique_ptr<PreferenceBatch> inner(new PreferenceBatch(Store().BeginBatch()));
    ASSERT_TRUE(Store().SetInt("Pending", 1));
    EXPECT_FALSE(outer.Commit());
    EXPECT_EQ(_log.Count(LogLevel::Error, "while an inner one was open"), 1u);
    EXPECT_FALSE(Store().InBatch());
    EXPECT_FALSE(Store().HasKey("Pending"));
    EXPECT_FALSE(inner->Commit()) << "the inner batch ended with the outer one";
    auto reader = OpenStore(Folder());
    ASSERT_TRUE(reader);
    EXPECT_FALSE(reader->HasKey("Pending"));
}

TEST_F(PreferenceBatchTest, ClosingTheStoreWithABatchOpenRollsBack) {
    // Held on its own, the batch outlives the store, so ending it has to work with the store
    // already gone.
    const std::unique_ptr<PreferenceBatch> batch(new PreferenceBatch(Store().BeginBatch()));
    WriteKeys(Store(), 9);
    CloseStore();
    EXPECT_EQ(_log.Count(LogLevel::Error, "closed while the batch was open"), 1u);
    EXPECT_FALSE(batch->Commit());
    EXPECT_EQ(KeysOnDiskHolding(Folder(), 9), 0);
}

// A second store on the same file finds it locked while the first one's batch is open: its writes fail.
TEST_F(PreferenceBatchTest, AWriteTheDiskRefusesLeavesMemoryAsItWas) {
    ASSERT_TRUE(Store().SetInt("Shared", 1));
    auto other = OpenStore(Folder());
    ASSERT_TRUE(other);
    PreferenceBatch holding = Store().BeginBatch();
    ASSERT_TRUE(Store().SetInt("Shared", 2));

    const Status refused = other->SetInt("Shared", 3);
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.GetError().message.find("locked"), std::string::npos) << refused.GetError().Describe();
    // Outside a batch, a refused write must not show in memory: the value stays 1 and does not
    // become 3.
    EXPECT_EQ(other->GetInt("Shared"), 1);
    EXPECT_EQ(_log.Count(LogLevel::Error, "cannot write key 'Shared'"), 1u);

    {
        PreferenceBatch refusedBatch = other->BeginBatch();
        // Inside a batch the failed write still shows in memory, so reads give 4 until the batch
        // ends. Commit then fails because no transaction could begin, and the value returns to 1.
        EXPECT_FALSE(other->SetInt("Shared", 4));
        EXPECT_EQ(other->GetInt("Shared"), 4) << "reads see the batch until it ends";
        const Status committed = refusedBatch.Commit();
        ASSERT_FALSE(committed);
        EXPECT_NE(committed.GetError().message.find("cannot begin"), std::string::npos);
    }
    EXPECT_EQ(other->GetInt("Shared"), 1);
    EXPECT_EQ(_log.Count(LogLevel::Error, "rolled back: cannot begin"), 1u);

    // Ending the first store's batch releases the lock, which lets the other store write again.
    ASSERT_TRUE(holding.Commit());
    EXPECT_TRUE(other->SetInt("Other", 5)) << "the file is free again";
}

}  // namespace
}  // namespace engine
