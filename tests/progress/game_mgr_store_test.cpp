/*
 * Drives the game's saved progress through real save, restart and load cycles, and checks what the
 * getters return as well as which keys and values lie in the store. A test starts a session on a
 * store in a temp folder, changes values through GameMgr, saves, and reads the store back through
 * the session or through one opened on its own. Sessions share the one GameMgr instance, so a
 * session has to end before the next one starts to count as a restart. Damaged or older values are
 * planted while no session runs, and a log capture has to exist before the session whose load
 * messages it counts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/log.h"
#include "progress/game_mgr.h"
#include "tests/progress/progress_fixture.h"

namespace progress_test {
namespace {

using engine::LogLevel;
using Framework::GameMgr;
using Framework::DEFINE::eLanguage;
using Framework::DEFINE::eOption;

using Stored = std::variant<int, std::string>;
// The alternative held by the variant also states the stored type: {"UserExp", "0"} stands for a
// string and {"UserLevel", 1} for an int.
struct StoredKey {
    std::string key;
    Stored value;
};

// Checks the listed keys and nothing else. A surplus key in the store goes unnoticed here, so a
// test that needs a key to be absent asks HasKey itself.
void ExpectStored(engine::PreferenceStore& store, const std::vector<StoredKey>& expected) {
    for (const StoredKey& entry : expected) {
        EXPECT_TRUE(store.HasKey(entry.key)) << entry.key;
        if (const int* number = std::get_if<int>(&entry.value)) {
            // No test here expects -12345, so a read that ends in the fallback fails instead of
            // matching by chance.
            EXPECT_EQ(store.GetInt(entry.key, -12345), *number) << entry.key;
        } else {
            // The fallback differs from "", which is a valid expected value for an empty list.
            EXPECT_EQ(store.GetString(entry.key, "<absent or int>"), std::get<std::string>(entry.value))
                << entry.key;
        }
    }
}

// A failed ASSERT leaves this helper but not the test that called it; the test is marked as failed
// and runs on.
void Put(engine::PreferenceStore& store, const StoredKey& entry) {
    if (const int* number = std::get_if<int>(&entry.value)) {
        ASSERT_TRUE(store.SetInt(entry.key, *number));
    } else {
        ASSERT_TRUE(store.SetString(entry.key, std::get<std::string>(entry.value)));
    }
}

// The four options are named by hand, so a new option has to be added to this list before the
// default checks cover it.
bool AllOptionsOn(const GameMgr& game) {
    for (eOption option : {eOption::OPTION_SOUND, eOption::OPTION_NOTE_UI, eOption::OPTION_VIBRATION,
                           eOption::OPTION_SOUND_EFF}) {
        if (!game.GetOption(option)) return false;
    }
    return true;
}

using GameMgrStoreTest = ProgressTest;

TEST_F(GameMgrStoreTest, AFreshInstallReadsEveryDefaultAndTheFirstSaveWritesThem) {
    // Created before the session, so that warnings logged while Initialize loads the store are
    // counted too.
    const engine::LogCapture log;
    auto session = StartSession("ko-KR");
    GameMgr& game = session->Game();
    EXPECT_EQ(game.CompleteStage(), 0);
    EXPECT_EQ(game.TotalGameTime(), 0);
    EXPECT_EQ(game.TotalProgressNumber(), 0);
    EXPECT_EQ(game.UserLevel(), 1);
    EXPECT_EQ(game.UserExp(), 0u);
    EXPECT_EQ(game.LastPlayStage(), 1);
    EXPECT_EQ(game.CurrentSongIDX(), 1u);
    // Nothing is stored yet, so the language comes from the device code "ko-KR" given to
    // StartSession.
    EXPECT_EQ(game.Language(), eLanguage::LANG_KOR);
    EXPECT_EQ(game.NoteSync(), 250);
    EXPECT_FALSE(game.LastPlayTiming().has_value());
    EXPECT_FALSE(game.ShowReview());
    EXPECT_EQ(game.QuizSuccessCount(), 0);
    EXPECT_EQ(game.QuizTotalCount(), 0);
    // With 0 quizzes of 0 the percentage is 0; the empty total must not lead to a division.
    EXPECT_EQ(game.GetQuizPercentage(), 0);
    EXPECT_EQ(game.GetStageExp(1), 0);
    EXPECT_EQ(game.GetStageScore(1), 0);
    EXPECT_EQ(game.GetItemCount(1), 0);
    EXPECT_FALSE(game.DoTutorial("Stage"));
    EXPECT_TRUE(AllOptionsOn(game));
    EXPECT_EQ(game.Play().CurrentStage(), 1);
    EXPECT_EQ(game.Play().GamePlayCount(), 0);
    EXPECT_FALSE(game.Play().ShowStageInfo());
    EXPECT_EQ(log.Count(LogLevel::Warning, "GameMgr"), 0u);
    // This has to run before SaveData, which writes the key.
    EXPECT_FALSE(session->Store().HasKey("Language")) << "loading writes nothing";

    ASSERT_TRUE(game.SaveData());
    // Ending the session closes its store, so the checks below read what reached the disk.
    session.reset();
    auto store = OpenStoreAlone();
    // UserExp is stored as text while the other counters are ints. Maps without entries are stored
    // as empty strings, but the options are written out in full, one piece each.
    ExpectStored(*store, {{"CompleteStage", 0},
                          {"PlayTime", 0},
                          {"ProgressNumber", 0},
                          {"UserLevel", 1},
                          {"UserExp", "0"},
                          {"LastPlayStage", 1},
                          {"LastSongIndex", 1},
                          {"Language", 1},
                          {"NoteSync", 250},
                          {"QuizPercent", "0-0"},
                          {"Option", "1-1-1-1"},
                          {"Item", ""},
                          {"StageScore", ""},
                          {"StageExp", ""}});
    // SaveData leaves these two keys alone; SaveTutorialData and SaveReview write them.
    EXPECT_FALSE(store->HasKey("Tutorial"));
    EXPECT_FALSE(store->HasKey("ShowReview"));
    EXPECT_FALSE(store->HasKey("LastPlayTiming")) << "only a timed play writes it";
}

TEST_F(GameMgrStoreTest, EveryValueSurvivesASaveAndARestart) {
    // Above the largest signed 32-bit value, 2,147,483,647, but within the unsigned limit of
    // 4,294,967,295. A value squeezed through an int on its way to or from the store would come
    // back changed.
    constexpr std::uint32_t kExpAboveSignedRange = 3'000'000'000u;
    {
        // The inner scope ends the session before the store is opened alone and before the second
        // session starts.
        auto session = StartSession();
        GameMgr& game = session->Game();
        game.SetCompleteStage(2);
        game.SetTotalGameTime(3600);
        game.SetTotalProgressNumber(7);
        game.SetUserLevel(4);
        game.SetUserExp(kExpAboveSignedRange);
        game.SetLastPlayStage(2);
        game.SetCurrentSongIDX(3);
        game.SetNoteSync(260);
        // The median error in milliseconds comes first, then the note sync the play used. The
        // stored form "-13/255" parts them with a slash, so the minus sign cannot be taken for a
        // separator.
        game.SetLastPlayTiming({-13, 255});
        game.SetQuizSuccessCount(3);
        game.SetQuizTotalCount(5);
        game.SetStageScore(1, 1200);
        game.SetStageScore(2, 850);
        // AddStageExp creates the entry of a stage that has none. Stages 1, 2 and 3 then become
        // the pieces of "1000-400-5" by position, without their numbers being written.
        game.AddStageExp(1, 1000);
        game.AddStageExp(2, 400);
        game.AddStageExp(3, 5);
        game.SetOption(eOption::OPTION_SOUND, false);
        // Item 3 is added before item 1, so the expected "3-1,1-2" shows that the list keeps the
        // order of arrival and is not sorted by id.
        game.AddItem(3, 1);
        game.AddItem(1, 2);
        game.SetTutorial("Stage", true);
        game.SetTutorial("Quiz", true);
        // A flag set to false is stored as well, as "InGame-0", and does not just drop out of the
        // list.
        game.SetTutorial("InGame", false);
        ASSERT_TRUE(game.SaveData());
        ASSERT_TRUE(game.SaveTutorialData());
        // No setter comes before this call: SaveReview itself leaves 1 under "ShowReview", and the
        // next session reads that as true.
        ASSERT_TRUE(game.SaveReview());
        ASSERT_TRUE(game.SaveLastPlayTiming());
    }
    // Language is 0 because StartSession defaults to the device code "en". Sound is the first
    // option, so switching it off gives "0-1-1-1".
    ExpectStored(*OpenStoreAlone(), {{"CompleteStage", 2},
                                     {"PlayTime", 3600},
                                     {"ProgressNumber", 7},
                                     {"UserLevel", 4},
                                     {"UserExp", "3000000000"},
                                     {"LastPlayStage", 2},
                                     {"LastSongIndex", 3},
                                     {"Language", 0},
                                     {"NoteSync", 260},
                                     {"LastPlayTiming", "-13/255"},
                                     {"ShowReview", 1},
                                     {"QuizPercent", "3-5"},
                                     {"StageScore", "1200-850"},
                                     {"StageExp", "1000-400-5"},
                                     {"Option", "0-1-1-1"},
                                     {"Item", "3-1,1-2"},
                                     {"Tutorial", "Stage-1,Quiz-1,InGame-0"}});

    auto session = StartSession();
    const GameMgr& game = session->Game();
    EXPECT_EQ(game.CompleteStage(), 2);
    EXPECT_EQ(game.TotalGameTime(), 3600);
    EXPECT_EQ(game.TotalProgressNumber(), 7);
    EXPECT_EQ(game.UserLevel(), 4);
    EXPECT_EQ(game.UserExp(), kExpAboveSignedRange);
    EXPECT_EQ(game.LastPlayStage(), 2);
    EXPECT_EQ(game.CurrentSongIDX(), 3u);
    EXPECT_EQ(game.NoteSync(), 260);
    EXPECT_EQ(game.LastPlayTiming(), (Framework::Progress::PlayTiming{-13, 255}));
    EXPECT_TRUE(game.ShowReview());
    // 3 successes of 5 quizzes give 60 percent.
    EXPECT_EQ(game.GetQuizPercentage(), 60);
    EXPECT_EQ(game.GetStageScore(2), 850);
    EXPECT_EQ(game.GetStageExp(1), 1000);
    EXPECT_EQ(game.GetStageExp(3), 5);
    EXPECT_FALSE(game.GetOption(eOption::OPTION_SOUND));
    EXPECT_TRUE(game.GetOption(eOption::OPTION_SOUND_EFF));
    EXPECT_EQ(game.GetItemCount(1), 2);
    EXPECT_EQ(game.GetItemCount(3), 1);
    EXPECT_TRUE(game.DoTutorial("Quiz"));
    EXPECT_FALSE(game.DoTutorial("InGame"));
}

// Each case plants one unusable value in an otherwise empty store, starts a session on it and
// expects the default together with one warning that names the damage.
TEST_F(GameMgrStoreTest, AStoredValueThatCannotBeUsedFallsBackToItsDefaultWithAWarning) {
    struct Case {
        StoredKey stored;
        std::string warning;  // names the key and the value
        std::function<bool(const GameMgr&)> holdsDefault;
    };
    const auto expIsZero = [](const GameMgr& game) { return game.UserExp() == 0u; };
    // Looks at both counts, since a percentage of 0 would also come from 0 successes of 5.
    const auto quizIsEmpty = [](const GameMgr& game) {
        return game.QuizSuccessCount() == 0 && game.QuizTotalCount() == 0;
    };
    // The cases cover text that is no number, values of the wrong stored type, values out of range
    // and lists with broken pieces. A type is not converted: UserExp as the int 5 and
    // CompleteStage as the text "3" are both refused. 4294967296 is one more than an unsigned
    // 32-bit number can hold.
    const std::vector<Case> cases = {
        {{"UserExp", "12x"}, "\"UserExp\" value \"12x\"", expIsZero},
        {{"UserExp", "-1"}, "\"UserExp\" value \"-1\"", expIsZero},
        {{"UserExp", "4294967296"}, "\"UserExp\" value \"4294967296\"", expIsZero},
        {{"UserExp", 5}, "\"UserExp\" value \"5\"", expIsZero},
        {{"CompleteStage", "3"},
         "\"CompleteStage\" value \"3\"",
         [](const GameMgr& g) { return g.CompleteStage() == 0; }},
        {{"UserLevel", 0}, "\"UserLevel\" value \"0\"", [](const GameMgr& g) { return g.UserLevel() == 1; }},
        {{"UserLevel", 101},
         "\"UserLevel\" value \"101\"",
         [](const GameMgr& g) { return g.UserLevel() == 1; }},
        {{"NoteSync", 501},
         "\"NoteSync\" value \"501\"",
         [](const GameMgr& g) { return g.NoteSync() == 250; }},
        {{"NoteSync", -1}, "\"NoteSync\" value \"-1\"", [](const GameMgr& g) { return g.NoteSync() == 250; }},
        {{"LastPlayTiming", "23"},
         "\"LastPlayTiming\" value \"23\"",
         [](const GameMgr& g) { return !g.LastPlayTiming(); }},
        {{"LastPlayTiming", 5},
         "\"LastPlayTiming\" value \"5\"",
         [](const GameMgr& g) { return !g.LastPlayTiming(); }},
        {{"Language", 42},
         "\"Language\" value \"42\"",
         [](const GameMgr& g) { return g.Language() == eLanguage::LANG_KOR; }},
        {{"QuizPercent", "3"}, "\"QuizPercent\" value \"3\"", quizIsEmpty},
        {{"QuizPercent", "a-b"}, "\"QuizPercent\" value \"a-b\"", quizIsEmpty},
        {{"QuizPercent", "5-3"}, "\"QuizPercent\" value \"5-3\"", quizIsEmpty},
        // A broken entry of a list falls back alone.
        {{"StageExp", "4950-x-300"},
         "\"StageExp\" piece \"x\" not a number",
         [](const GameMgr& g) {
             // The broken piece keeps its position: 300 still belongs to stage 3 and does not move
             // up to stage 2.
             return g.GetStageExp(1) == 4950 && g.GetStageExp(2) == 0 && g.GetStageExp(3) == 300;
         }},
        {{"Option", "0-1-"},
         "\"Option\" piece \"\" not a number",
         [](const GameMgr& g) {
             // "0-1-" splits into "0", "1" and an empty third piece, which is vibration. That one
             // and the absent fourth, the sound effects, both read as on, while the sound stays
             // off as stored.
             return !g.GetOption(eOption::OPTION_SOUND) && g.GetOption(eOption::OPTION_VIBRATION) &&
                    g.GetOption(eOption::OPTION_NOTE_UI) && g.GetOption(eOption::OPTION_SOUND_EFF);
         }},
        {{"Option", "0-0"},
         "\"Option\" lacks option 2, 3; using the default",
         [](const GameMgr& g) {
             // Positions count from 0, so the options 2 and 3 in the warning are vibration and the
             // sound effects.
             return g.GetOption(eOption::OPTION_VIBRATION) && g.GetOption(eOption::OPTION_SOUND_EFF);
         }},
        {{"Item", "1-2,junk,3-x,4-1,5,6-,-7"},
         "\"Item\" piece \"junk\", \"3-x\", \"5\" and 2 more not a key, \"-\" and a number; skipped",
         [](const GameMgr& g) {
             // Five pieces are broken; the warning quotes the first three and counts the other
             // two. The sound pairs around them, 1-2 and 4-1, are still loaded.
             return g.GetItemCount(1) == 2 && g.GetItemCount(3) == 0 && g.GetItemCount(4) == 1;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.key);
        {
            auto store = OpenStoreAlone();
            // The cases share one folder. Without this the value planted by the case before would
            // still be there and could add its own warning to the count.
            ASSERT_TRUE(store->DeleteAll());
            Put(*store, c.stored);
        }
        // A new capture for each case, created after the planting and before the load, keeps the
        // counts of the cases apart.
        const engine::LogCapture log;
        // "ko-KR" makes Korean the default that the case with Language 42 has to fall back to.
        auto session = StartSession("ko-KR");
        EXPECT_TRUE(c.holdsDefault(session->Game()));
        EXPECT_EQ(log.Count(LogLevel::Warning, c.warning), 1u) << c.warning;
        EXPECT_EQ(log.Count(LogLevel::Warning, ""), 1u) << "each damage is logged once";
        EXPECT_EQ(log.Count(LogLevel::Error, ""), 0u) << "no option reads as missing";
    }
}

TEST_F(GameMgrStoreTest, AnOptionListFromBeforeTheSoundEffectOptionGainsItSwitchedOn) {
    // The temporary store is closed at the end of this statement, before the session opens the
    // same folder.
    Put(*OpenStoreAlone(), {"Option", "1-0-1"});
    auto session = StartSession();
    GameMgr& game = session->Game();
    EXPECT_FALSE(game.GetOption(eOption::OPTION_NOTE_UI));
    EXPECT_TRUE(game.GetOption(eOption::OPTION_SOUND_EFF));
    ASSERT_TRUE(game.SaveOption());
    // The save writes the list in full, so the fourth option is now stored and no longer depends
    // on the default.
    ExpectStored(session->Store(), {{"Option", "1-0-1-1"}});
}

// The settings choose the language of the next start; a save later in the same run (the end of a
// play) must not put the running language back into the store.
TEST_F(GameMgrStoreTest, AChosenLanguageIsWhatTheStoreHoldsWhateverIsSavedAfterIt) {
    {
        auto session = StartSession("en-GB");
        GameMgr& game = session->Game();
        ASSERT_TRUE(game.ChooseLanguage(eLanguage::LANG_JPN));
        EXPECT_EQ(game.Language(), eLanguage::LANG_ENG) << "the running language stays until the next start";
        EXPECT_EQ(game.ChosenLanguage(), eLanguage::LANG_JPN);
        // SaveData writes the Language key among others, so it is the save that could undo the
        // choice made above.
        ASSERT_TRUE(game.SaveData());
        ASSERT_TRUE(game.SaveLang());
        ExpectStored(session->Store(), {{"Language", static_cast<int>(eLanguage::LANG_JPN)}});
    }
    // The device code is the same as in the first session, where it gave English, so Japanese can
    // only come from the store.
    auto session = StartSession("en-GB");
    EXPECT_EQ(session->Game().Language(), eLanguage::LANG_JPN);
    EXPECT_EQ(session->Game().ChosenLanguage(), eLanguage::LANG_JPN);
}

// Keys written in one commit reach the disk together or not at all. The test counts commits in the
// store's write-ahead log while the session is open, and compares each save with a single plain
// write.
TEST_F(GameMgrStoreTest, EverySaveIsOneCommit) {
    auto session = StartSession();
    GameMgr& game = session->Game();
    game.AddItem(1, 1);
    game.SetTutorial("Stage", true);
    // The log may already hold commits from before, so counts are compared as differences and
    // never as totals.
    const int before = CommitsInLog(Folder());
    ASSERT_TRUE(session->Store().SetInt("Probe", 1));
    const int oneCommit = CommitsInLog(Folder()) - before;
    // If one plain write did not count as one commit, the comparisons below would mean nothing, so
    // the test stops here.
    ASSERT_EQ(oneCommit, 1) << "the log counts a single write as one commit";

    // The name is there for the failure message. A new save method is not checked until it is
    // added to this list.
    const std::vector<std::pair<const char*, engine::Status (GameMgr::*)()>> saves = {
        {"SaveData", &GameMgr::SaveData},
        {"SaveUserExp", &GameMgr::SaveUserExp},
        {"SaveQuizData", &GameMgr::SaveQuizData},
        {"SaveLang", &GameMgr::SaveLang},
        {"SaveNoteSync", &GameMgr::SaveNoteSync},
        {"SaveReview", &GameMgr::SaveReview},
        {"SaveOption", &GameMgr::SaveOption},
        {"SaveItemData", &GameMgr::SaveItemData},
        {"SaveTutorialData", &GameMgr::SaveTutorialData},
        {"SaveLastPlayTiming", &GameMgr::SaveLastPlayTiming},
        {"ResetProgress", &GameMgr::ResetProgress},
    };
    for (const auto& [name, save] : saves) {
        const int start = CommitsInLog(Folder());
        ASSERT_TRUE((game.*save)()) << name;
        EXPECT_EQ(CommitsInLog(Folder()) - start, oneCommit) << name;
    }
}

// Brings the store to a known state, changes the values in memory, and lets the next save fail
// while a second connection holds the store.
TEST_F(GameMgrStoreTest, ASaveThatCannotCommitLeavesTheStoredValuesAsTheyWere) {
    auto session = StartSession();
    GameMgr& game = session->Game();
    game.SetCompleteStage(1);
    game.AddItem(2, 1);
    ASSERT_TRUE(game.SaveData());

    game.SetCompleteStage(3);
    // Item 2 now counts 5 in memory, 1 + 4, while the store still has "2-1".
    game.AddItem(2, 4);
    {
        // Another writer holds the store, so the save cannot begin.
        auto other = OpenStoreAlone();
        // The batch stays open until the Commit below, which keeps the session's save out for the
        // whole block.
        engine::PreferenceBatch holding = other->BeginBatch();
        ASSERT_TRUE(other->SetInt("Other", 1));
        const engine::LogCapture log;
        EXPECT_FALSE(game.SaveData());
        EXPECT_EQ(log.Count(LogLevel::Error, "GameMgr - SaveData failed"), 1u);
        ASSERT_TRUE(holding.Commit());
    }
    // Read through the session's own store and through a newly opened one, so a leftover of the
    // failed save would show in either view.
    ExpectStored(session->Store(), {{"CompleteStage", 1}, {"Item", "2-1"}});
    ExpectStored(*OpenStoreAlone(), {{"CompleteStage", 1}, {"Item", "2-1"}});
    EXPECT_EQ(game.CompleteStage(), 3) << "memory keeps the new values for the next save";
}

TEST_F(GameMgrStoreTest, WithoutAStoreTheGameRunsOnDefaultsAndSaysSoOnce) {
    const engine::LogCapture log;
    // A null folder means the session has no store at all; session.Store() must not be called
    // here, as it would dereference null.
    Session session(nullptr);
    GameMgr& game = session.Game();
    EXPECT_EQ(game.UserLevel(), 1);
    EXPECT_TRUE(AllOptionsOn(game));
    game.SetCompleteStage(4);
    EXPECT_FALSE(game.SaveData());
    EXPECT_FALSE(game.SaveItemData());
    EXPECT_EQ(game.CompleteStage(), 4);
    // One warning covers the load and both failed saves, and none of them is logged as an error.
    EXPECT_EQ(log.Count(LogLevel::Warning, "no preference store"), 1u);
    EXPECT_EQ(log.Count(LogLevel::Error, ""), 0u);
}

TEST_F(GameMgrStoreTest, AResetClearsStageProgressAndQuizzesAndKeepsTheRest) {
    {
        auto session = StartSession();
        GameMgr& game = session->Game();
        // Stage 3 differs from the starting stage, so the return to 1 after the reset can be seen.
        game.Play().SetCurrentStage(3);
        game.SetCompleteStage(2);
        game.SetUserLevel(5);
        game.SetUserExp(4100);
        game.AddStageExp(1, 1000);
        game.SetStageScore(1, 900);
        game.SetQuizSuccessCount(2);
        game.SetQuizTotalCount(3);
        game.AddItem(1, 2);
        game.SetOption(eOption::OPTION_VIBRATION, false);
        // No other save is called in this test, so the reset is expected to put the kept values on
        // disk along with the cleared ones.
        ASSERT_TRUE(game.ResetProgress());
        EXPECT_EQ(game.Play().CurrentStage(), 1);
    }
    ExpectStored(*OpenStoreAlone(), {{"CompleteStage", 0},
                                     {"StageExp", ""},
                                     {"StageScore", ""},
                                     {"QuizPercent", "0-0"},
                                     {"UserLevel", 5},
                                     {"UserExp", "4100"},
                                     {"Item", "1-2"},
                                     {"Option", "1-1-0-1"}});
}

TEST_F(GameMgrStoreTest, MapOperationsNeverCreateEntriesTheyOnlyRead) {
    const engine::LogCapture log;
    auto session = StartSession();
    GameMgr& game = session->Game();
    EXPECT_EQ(game.GetItemCount(7), 0);
    // Item 7 has no entry, and SetItemCount, SetStageExp and RemoveItem must not create one. The
    // stored lists at the end confirm it: neither item 7 nor stage 2 appears in them.
    game.SetItemCount(7, 3);
    game.SetStageExp(2, 50);
    game.RemoveItem(7);
    EXPECT_EQ(game.GetItemCount(7), 0);
    EXPECT_EQ(game.GetStageExp(2), 0);

    // The count goes from 1 to 0 and stays there on the second removal. The entry itself remains,
    // which is why the store ends up with "5-0" and not an empty list.
    game.AddItem(5, 1);
    game.RemoveItem(5);
    game.RemoveItem(5);
    EXPECT_EQ(game.GetItemCount(5), 0) << "a count never goes below 0";
    // The two additions make 50. Stage 1 now has an entry, so SetStageExp replaces that sum with
    // 45.
    game.AddStageExp(1, 30);
    game.AddStageExp(1, 20);
    game.SetStageExp(1, 45);
    EXPECT_EQ(game.GetStageExp(1), 45);

    // 0 and 119 are the nearest stage numbers outside 1..118. Each call logs an error and stores
    // nothing, so StageScore stays empty below.
    game.AddStageExp(0, 10);
    game.SetStageScore(119, 10);
    EXPECT_EQ(log.Count(LogLevel::Error, "is outside 1..118"), 2u);
    // The dash parts a name from its flag in the stored list, so "Stage-2-1" could not be split
    // back reliably.
    game.SetTutorial("Stage-2", true);
    EXPECT_EQ(log.Count(LogLevel::Error, "cannot be stored"), 1u);

    game.Play().ListItem() = {2, 3};
    EXPECT_TRUE(game.Play().IsUseItem(3));
    EXPECT_FALSE(game.Play().IsUseItem(1));
    game.SetQuizSuccessCount(2);
    game.SetQuizTotalCount(3);
    // 2 of 3 is 66.67 percent; the fraction is dropped, not rounded up to 67.
    EXPECT_EQ(game.GetQuizPercentage(), 66);

    ASSERT_TRUE(game.SaveData());
    ExpectStored(session->Store(), {{"Item", "5-0"}, {"StageExp", "45"}, {"StageScore", ""}});
}

}  // namespace
}  // namespace progress_test
