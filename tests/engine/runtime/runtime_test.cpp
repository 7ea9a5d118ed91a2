/*
 * Covers the runtime from single frames up to the finished executable. Most runtime tests build a
 * headless driver over a temporary folder, set a start scene whose components write to a journal,
 * run a number of frames and compare the journal or the log. The command line test parses flags
 * without starting a runtime. The last tests start the real program through the shell and judge it
 * by its exit status, its output and the files it leaves in the data folder.
 */
#include "engine/runtime/runtime.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "engine/core/log.h"
#include "engine/prefs/folder_lock.h"
#include "engine/prefs/preference_store.h"
#include "engine/runtime/command_line.h"
#include "engine/runtime/headless_driver.h"
#include "tests/support/file_text.h"
#include "tests/support/recording_component.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {

using testing_support::RecordingComponent;
using Journal = std::vector<std::string>;

// Records the main loop's steps from inside a frame, through a system and a ticking component.
struct StepProbe : FrameSystem {
    explicit StepProbe(Journal& journal) : _journal(journal) {}
    void PollEvents() override { _journal.push_back("events"); }
    void StepSimulation(double) override { _journal.push_back("simulation"); }
    void Draw() override { _journal.push_back("draw"); }
    // Shared with the component in the scene, so entries from the system and from the component
    // fall into one list in the order they happened.
    Journal& _journal;
};

// Marks the places in a frame where a component gets control: its tick, a routine waiting for the
// next frame, a routine waiting for the end of the frame, and its destruction.
struct Ticker : Component {
    static constexpr std::string_view kTypeName = "Tests.Ticker";
    std::string_view TypeName() const override { return kTypeName; }
    explicit Ticker(Journal& journal) : _journal(journal) {}
    void OnCreate() override {
        SetTicking(true);
        StartRoutine("frames", Frames());
        StartRoutine("ends", Ends());
    }
    void Tick() override { _journal.push_back("tick"); }
    void OnDestroy() override { _journal.push_back("destroyed"); }
    Routine Frames() {
        // The wait comes first in the loop, so an entry is written when the routine is resumed,
        // not when it is started. The wait is also what hands control back; without it the loop
        // would never end.
        for (;;) {
            co_await NextFrame{};
            _journal.push_back("routine");
        }
    }
    Routine Ends() {
        for (;;) {
            co_await EndOfFrame{};
            _journal.push_back("end of frame");
        }
    }
    Journal& _journal;
};

// Points both the data and the assets folder at the temporary one, so a test leaves nothing behind
// elsewhere. The tests declare the folder before the driver or runtime, so it is removed after
// they are gone.
RuntimeOptions OptionsIn(const testing_support::TempFolder& folder) {
    RuntimeOptions options;
    options.dataFolder = folder.Path();
    options.assetsRoot = folder.Path();
    return options;
}

TEST(Runtime, OneFrameRunsItsStepsInOrder) {
    testing_support::TempFolder folder;
    Journal journal;
    HeadlessDriver driver(OptionsIn(folder));
    driver.GetRuntime().AddSystem(std::make_unique<StepProbe>(journal));
    // Set when the start scene is built, so it can be used after the first frame has run and not
    // before.
    Node* doomed = nullptr;
    driver.GetWorld().SetStartScene([&](World& world) {
        doomed = world.CreateNode("ticker");
        doomed->AddComponent<Ticker>(journal);
    });
    driver.RunFrames(1);
    // The first frame also builds the scene and starts the routines; clearing its entries leaves
    // one ordinary frame to compare.
    journal.clear();
    // Asked for before the frame, yet the node still ticks and its routines still run in it:
    // "destroyed" comes last, after "end of frame".
    driver.GetWorld().Destroy(*doomed);
    driver.RunFrames(1);
    EXPECT_EQ(journal,
              (Journal{"events", "simulation", "tick", "routine", "draw", "end of frame", "destroyed"}));
}

TEST(Runtime, FixedClockCountsFramesAndTimeAndStopsAtItsLimits) {
    testing_support::TempFolder folder;
    RuntimeOptions options = OptionsIn(folder);
    // Two seconds at 1/60 a frame makes 120 frames, the count expected below. The time is compared
    // with a small tolerance because 1/60 has no exact binary form.
    options.quitAfterSeconds = 2.0;
    options.fixedDeltaSeconds = 1.0 / 60.0;
    options.headless = true;
    Runtime runtime(options);
    EXPECT_EQ(runtime.Run(), 0);
    EXPECT_EQ(runtime.GetWorld().Time().FrameCount(), 120u);
    EXPECT_NEAR(runtime.GetWorld().Time().Time(), 2.0, 1e-9);
    ASSERT_NE(runtime.Preferences(), nullptr) << "the store opens in the data folder";
}

TEST(Runtime, QuitDestroysTheSceneSoEveryOnDestroyRuns) {
    testing_support::TempFolder folder;
    Journal journal;
    {
        HeadlessDriver driver(OptionsIn(folder));
        driver.GetWorld().SetStartScene(
            [&](World& world) { world.CreateNode("root")->AddComponent<RecordingComponent>(journal); });
        driver.RunFrames(3);
        driver.GetRuntime().RequestQuit();
        // Asks for five more frames after the quit; the frame count must stay at 3.
        driver.RunFrames(5);
        EXPECT_EQ(driver.GetWorld().Time().FrameCount(), 3u) << "no frame runs after a quit";
    }
    EXPECT_EQ(journal.back(), "root:destroy");
}

TEST(Runtime, PauseAndFocusNotificationsReachTheComponents) {
    testing_support::TempFolder folder;
    Journal journal;
    HeadlessDriver driver(OptionsIn(folder));
    driver.GetWorld().SetStartScene(
        [&](World& world) { world.CreateNode("root")->AddComponent<RecordingComponent>(journal); });
    driver.RunFrames(1);
    driver.GetRuntime().NotifyApplicationPause(true);
    driver.GetRuntime().NotifyApplicationFocus(false);
    driver.GetRuntime().NotifyApplicationPause(false);
    // Compares the last three entries, since creation and the first frame have already written
    // theirs. No frame runs after the notifications, so they must reach the component directly and
    // in the order given.
    EXPECT_EQ(Journal(journal.end() - 3, journal.end()), (Journal{"root:pause", "root:blur", "root:resume"}));
}

// The runtime says once when the first frame is drawn: at once when every frame is drawn, offscreen
// only when a screenshot is due, and never when nothing asks for a frame.
TEST(Runtime, LogsTheFirstDrawnFrameOnce) {
    struct Case {
        bool drawEveryFrame;
        std::optional<double> screenshotSeconds;
        const char* expected;  // empty: no line
    };
    // The driver steps 0.02 seconds a frame, so a screenshot due at 0.1 is reached in frame 5 (5 x
    // 0.02). The last case asks for no drawing in any of its ten frames and must log nothing.
    const Case cases[] = {
        {true, std::nullopt, "Runtime - first frame drawn (frame 1)"},
        {false, 0.1, "Runtime - first frame drawn (frame 5)"},
        {false, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        testing_support::TempFolder folder;
        RuntimeOptions options;
        options.dataFolder = folder.Path();
        options.drawEveryFrame = c.drawEveryFrame;
        if (c.screenshotSeconds)
            options.screenshots.push_back({folder.Path() / "shot.png", *c.screenshotSeconds});
        LogCapture log;
        HeadlessDriver driver(options, 0.02);
        driver.Start();
        driver.RunFrames(10);
        std::vector<std::string> lines;
        for (const LogLine& line : log.Lines())
            if (line.text.starts_with("Runtime - first frame")) lines.push_back(line.text);
        // Comparing the whole list also catches a repeated line. The first character tells whether
        // a line is expected: an empty string starts with its terminator, which is zero.
        EXPECT_EQ(lines, *c.expected ? std::vector<std::string>{c.expected} : std::vector<std::string>{})
            << c.drawEveryFrame;
    }
}

TEST(CommandLine, ParsesTheEngineFlagsAndRejectsMistakes) {
    struct Case {
        std::vector<const char*> arguments;
        const char* error;  // empty: parses
    };
    // "0" fails as not positive, while "1e8" and "0.00001" are positive but out of range and get
    // the other message. Giving --fixed-dt twice, with 1 and then 0.0001, shows that both limits
    // are themselves allowed and that a repeated flag is no mistake. "12x" shows that a number
    // followed by other characters is refused.
    const Case cases[] = {
        {{"--headless", "--fixed-dt", "0.0166667", "--frames", "120", "--data-dir", "/tmp/x"}, ""},
        {{"--seconds", "2.5", "--assets", "data", "--dt-jitter", "0.3", "--draw-every-frame"}, ""},
        {{"--fixed-dt"}, "flag --fixed-dt needs a value (S)"},
        {{"--fixed-dt", "0"}, "flag --fixed-dt needs a positive number of seconds, not '0'"},
        {{"--fixed-dt", "1e8"}, "flag --fixed-dt needs 0.0001 to 1 seconds, not '1e8'"},
        {{"--fixed-dt", "0.00001"}, "flag --fixed-dt needs 0.0001 to 1 seconds, not '0.00001'"},
        {{"--fixed-dt", "1", "--fixed-dt", "0.0001"}, ""},
        {{"--frames", "12x"}, "flag --frames needs a positive whole number, not '12x'"},
        {{"--dt-jitter", "1.5"}, "flag --dt-jitter needs a fraction below 1"},
        {{"--window"}, "unknown flag '--window'"},
        {{"stray"}, "unexpected argument 'stray'"},
    };
    for (const Case& c : cases) {
        RuntimeOptions options;
        bool help = false;
        CommandLine commandLine;
        AddRuntimeFlags(commandLine, options, help);
        // Parse expects the program name first, as in main, so it is put in front of the case's
        // arguments.
        std::vector<const char*> argv{"nuklets"};
        argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
        const Status parsed = commandLine.Parse(static_cast<int>(argv.size()), argv.data());
        if (*c.error) {
            ASSERT_FALSE(parsed) << c.error;
            EXPECT_EQ(parsed.GetError().message, c.error);
        } else {
            EXPECT_TRUE(parsed) << parsed.GetError().message;
        }
    }
}

// The executable itself, as players and scripts start it.
TEST(NukletsExecutable, RunsHeadlessForAFixedNumberOfFramesAndExitsZero) {
    testing_support::TempFolder folder;
    // The shell handles redirections from left to right: output goes to the file first, then
    // "2>&1" sends errors to the same place.
    const std::string command = std::string(NUKLETS_GAME_EXE) +
                                " --headless --fixed-dt 0.0166667 --frames 120 --data-dir " +
                                folder.Path().string() + " --assets " + NUKLETS_SOURCE_DIR + "/assets > " +
                                (folder.Path() / "out.txt").string() + " 2>&1";
    // A result of 0 means the program ended normally with exit code 0; being killed by a signal
    // would give another value.
    EXPECT_EQ(std::system(command.c_str()), 0);
    // The preference file shows that the run really used the folder given with --data-dir.
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / PreferenceStore::kFileName));
}

TEST(NukletsExecutable, ASecondGameOnTheSameDataFolderSaysSoAndFails) {
    testing_support::TempFolder folder;
    // The lock belongs to this variable and must stay held until the second game has come and
    // gone, so it is kept for the whole test.
    const auto held = FolderLock::Acquire(folder.Path());  // the first game
    ASSERT_TRUE(std::holds_alternative<FolderLock>(held));
    const auto output = folder.Path() / "out.txt";
    const std::string command =
        std::string(NUKLETS_GAME_EXE) + " --headless --fixed-dt 0.0166667 --frames 5 --data-dir " +
        folder.Path().string() + " --assets " + NUKLETS_SOURCE_DIR + "/assets > " + output.string() + " 2>&1";
    const int status = std::system(command.c_str());
    // The exit code can be read from the status only if the process ended normally, so this is
    // settled first.
    ASSERT_TRUE(WIFEXITED(status));
    // 1 stands for a failed start; mistakes in the flags give 2, as the next test expects.
    EXPECT_EQ(WEXITSTATUS(status), 1);
    const std::string text = testing_support::FileText(output);
    EXPECT_NE(text.find("the data folder " + folder.Path().string() + " is in use by another game"),
              std::string::npos)
        << text;
    // The game that was turned away must not have written preferences into a folder another one
    // holds.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / PreferenceStore::kFileName));
}

TEST(NukletsExecutable, BadFlagsAreAnErrorWithTheUsage) {
    // The flags are one string that the shell splits, so a case can hold several words.
    const std::pair<const char*, const char*> cases[] = {
        {"--no-such-flag", "unknown flag '--no-such-flag'"},
        {"--headless --fixed-dt 1e8", "flag --fixed-dt needs 0.0001 to 1 seconds, not '1e8'"},
    };
    for (const auto& [flags, message] : cases) {
        testing_support::TempFolder folder;
        const auto output = folder.Path() / "out.txt";
        const std::string command = std::string(NUKLETS_GAME_EXE) + " " + flags + " --data-dir " +
                                    folder.Path().string() + " > " + output.string() + " 2>&1";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << flags;
        EXPECT_EQ(WEXITSTATUS(status), 2) << flags;
        std::ifstream stream(output);
        // The extra parentheses around the first argument keep this from being read as a function
        // declaration.
        const std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
        EXPECT_NE(text.find(message), std::string::npos) << text;
        // The usage must come along with the message, not in place of it.
        EXPECT_NE(text.find("Usage: nuklets"), std::string::npos);
    }
}

}  // namespace
}  // namespace engine
