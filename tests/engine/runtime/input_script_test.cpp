/*
 * Follows timed input from script text to what components see. The parsing tests compare events
 * and error messages as text, so a wrong line number, time or value shows up as a plain
 * difference. The flag test sends the same parser real files through the command line. The player
 * test hands a parsed script to a headless driver with a fixed step, and a ticking component
 * writes down touches and keys by frame number, which makes the timing exact enough to compare as
 * a list.
 */
#include "engine/runtime/input_script.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/runtime/command_line.h"
#include "engine/runtime/headless_driver.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {

// Turns each event into one string holding its source line, time and description, so a single
// vector comparison covers the order, the count and the contents.
std::vector<std::string> Described(const InputScript& script) {
    std::vector<std::string> lines;
    for (const ScriptedInput& input : script.events) {
        char seconds[16];
        // Two decimals give times one form however the script wrote them: "3" becomes "3.00".
        std::snprintf(seconds, sizeof seconds, "%.2f", input.seconds);
        lines.push_back(std::to_string(input.line) + " @" + seconds + " " + Describe(input));
    }
    return lines;
}

TEST(InputScript, ReadsEveryVerbWithCommentsAndBlankLines) {
    const char* text =
        "# the title, then a drag\n"
        "\n"
        "1.50 tap 0 -196          # finger 0 implied\n"
        "1.80 tap 2 100.5 50\n"
        "  2.00\tdown 1 -300 40\n"
        "2.40 move 1 -280 40\r\n"
        "2.40 up 1 -280 40\n"
        "3 cancel 1\n"
        "3.10 key Q\n"
        "3.20 keydown Escape\n"
        "3.30 keyup 7\n";
    Result<InputScript> script = ParseInputScript(text, "flow.txt");
    ASSERT_TRUE(script) << script.GetError().Describe();
    EXPECT_EQ(script.Value().name, "flow.txt");
    EXPECT_EQ(Described(script.Value()),
              (std::vector<std::string>{"3 @1.50 tap 0 (0, -196)", "4 @1.80 tap 2 (100.5, 50)",
                                        "5 @2.00 down 1 (-300, 40)", "6 @2.40 move 1 (-280, 40)",
                                        "7 @2.40 up 1 (-280, 40)", "8 @3.00 cancel 1", "9 @3.10 key Q",
                                        "10 @3.20 keydown Escape", "11 @3.30 keyup 7"}));
}

TEST(InputScript, AMistakeNamesTheFileAndLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    // The number of values decides how they are read: "tap 0 x" has two, so both are the point and
    // 'x' is a bad number, while "move 10 0 0" has three, so 10 is the finger. Times may not go
    // back, and the message names the line of the earlier time. In quoted words a quote and a
    // backslash are escaped as well, so the word's end stays clear.
    const Case cases[] = {
        {"1 tap 0 0\nsoon tap 0 0", "s.txt:2: bad time 'soon' (seconds, 0 or more)"},
        {"-1 tap 0 0", "s.txt:1: bad time '-1' (seconds, 0 or more)"},
        {"2 tap 0 0\n\n1.5 tap 0 0", "s.txt:3: time 1.5 goes back before 2 (line 1)"},
        {"1", "s.txt:1: a verb must follow the time"},
        {"1 jump 0 0", "s.txt:1: unknown verb 'jump' (tap, down, move, up, cancel, key, keydown, keyup)"},
        {"1 tap 0", "s.txt:1: 'tap' takes [FINGER] X Y, not 1 value"},
        {"1 down 0 0", "s.txt:1: 'down' takes FINGER X Y, not 2 values"},
        {"1 cancel", "s.txt:1: 'cancel' takes FINGER, not 0 values"},
        {"1 key Q W", "s.txt:1: 'key' takes KEY, not 2 values"},
        {"1 keydown Esc", "s.txt:1: unknown key 'Esc' (keys are named as A, 7, Escape, Return, F11)"},
        {"1 move 10 0 0", "s.txt:1: finger '10' is not a whole number from 0 to 9"},
        {"1 up 1.5 0 0", "s.txt:1: finger '1.5' is not a whole number from 0 to 9"},
        {"1 tap 0 x", "s.txt:1: bad number 'x' for a canvas point"},
        {"1 tap 1 nan 2", "s.txt:1: bad number 'nan' for a canvas point"},
        // A script's bytes never reach the terminal raw.
        {"1 jump\x1b[2J\x07 0 0",
         "s.txt:1: unknown verb 'jump\\x1b[2J\\x07' (tap, down, move, up, cancel, key, keydown, keyup)"},
        {"1\x7f tap 0 0", "s.txt:1: bad time '1\\x7f' (seconds, 0 or more)"},
        {"1 key it's\\",
         "s.txt:1: unknown key 'it\\x27s\\x5c' (keys are named as A, 7, Escape, Return, F11)"},
    };
    for (const Case& c : cases) {
        Result<InputScript> script = ParseInputScript(c.text, "s.txt");
        // A script that parses has no error to read, so the test must stop here before asking for
        // one.
        ASSERT_FALSE(script) << c.text;
        EXPECT_EQ(script.GetError().Describe(), c.error);
    }
}

TEST(InputScript, TheFlagLoadsTheFileOrStopsTheStartWithWhatIsWrong) {
    testing_support::TempFolder folder;
    const auto good = folder.Path() / "good.txt";
    const auto bad = folder.Path() / "bad.txt";
    // Each temporary stream closes at the end of its statement, so both files are complete on disk
    // before a command line reads them.
    std::ofstream(good) << "0.5 key Return\n";
    std::ofstream(bad) << "# fine\n0.5 key Return\n0.7 tap 0 zero\n";
    struct Case {
        std::string file;
        std::string error;  // empty: parses
    };
    // The last two cases are a path that doesn't exist and a folder given as a file; both must end
    // in the same message.
    const Case cases[] = {
        {good.string(), ""},
        {bad.string(), bad.string() + ":3: bad number 'zero' for a canvas point"},
        {(folder.Path() / "none.txt").string(), (folder.Path() / "none.txt").string() + ": cannot read file"},
        {folder.Path().string(), folder.Path().string() + ": cannot read file"},
    };
    for (const Case& c : cases) {
        // Parsing writes into these options, so each case starts with fresh ones and can't see
        // events loaded by the case before it.
        RuntimeOptions options;
        bool help = false;
        CommandLine commandLine;
        AddRuntimeFlags(commandLine, options, help);
        // The first entry stands for the program name, which is why the count passed to Parse is 3
        // for one flag and its value.
        const char* argv[] = {"nuklets", "--script", c.file.c_str()};
        const Status parsed = commandLine.Parse(3, argv);
        if (c.error.empty()) {
            ASSERT_TRUE(parsed) << parsed.GetError().Describe();
            // Checked with ASSERT because the next line indexes the first event.
            ASSERT_EQ(options.inputScript.events.size(), 1u);
            EXPECT_EQ(options.inputScript.events[0].key, Key::Return);
        } else {
            ASSERT_FALSE(parsed) << c.file;
            EXPECT_EQ(parsed.GetError().Describe(), c.error);
        }
    }
}

// Writes down, each frame, what the input shows the components: touches with their phase, and keys.
struct InputJournal : Component {
    static constexpr std::string_view kTypeName = "Tests.InputJournal";
    std::string_view TypeName() const override { return kTypeName; }
    explicit InputJournal(std::vector<std::string>& lines) : _lines(lines) {}
    void OnCreate() override { SetTicking(true); }
    void Tick() override {
        // Indexed by the numeric value of the touch phase, so the order here must match the
        // enum's; a phase inserted there would shift the names.
        static constexpr const char* kPhases[] = {"began", "moved", "stationary", "ended", "canceled"};
        const Input& input = *Input::Active();
        const std::string frame = std::to_string(GetWorld().Time().FrameCount()) + ": ";
        for (const Touch& touch : input.Touches()) {
            _lines.push_back(frame + "finger " + std::to_string(touch.fingerId) + " " +
                             kPhases[static_cast<int>(touch.phase)] + " (" +
                             std::to_string(int(touch.position.x)) + "," +
                             std::to_string(int(touch.position.y)) + ")");
        }
        // Other keys are not written down. A press and a release are tested separately, so both
        // would be recorded if they fell in one frame.
        for (Key key : {Key::Q, Key::Escape}) {
            if (input.KeyDown(key)) _lines.push_back(frame + std::string(KeyName(key)) + " down");
            if (input.KeyUp(key)) _lines.push_back(frame + std::string(KeyName(key)) + " up");
        }
    }
    // A reference to the test's vector, which must outlive the component; the test declares it
    // before the driver, so it is destroyed after it.
    std::vector<std::string>& _lines;
};

TEST(InputScriptPlayer, EachEventReachesTheInputInTheFrameItIsDueAndPressesEndOneFrameLater) {
    testing_support::TempFolder folder;
    RuntimeOptions options;
    options.dataFolder = folder.Path();
    options.assetsRoot = folder.Path();
    // With a step of 0.1 an event at 0.2 is due in frame 2. The tap there begins in frame 2 and
    // ends in frame 3 by itself, and "key Q" at 0.8 likewise goes down in frame 8 and up in frame
    // 9. Escape stays down from frame 9 until its own keyup at 1.1, in frame 11. The tap at 9
    // seconds lies far beyond the 12 frames run.
    Result<InputScript> script = ParseInputScript(
        "0.2 tap 0 -196\n0.2 down 1 -300 40\n0.4 move 1 -280 40\n0.5 up 1 -280 40\n"
        "0.6 down 2 5 5\n0.7 cancel 2\n0.8 key Q\n0.9 keydown Escape\n1.1 keyup Escape\n9 tap 0 0\n",
        "play.txt");
    ASSERT_TRUE(script);
    options.inputScript = script.Value();
    LogCapture log;
    std::vector<std::string> lines;
    HeadlessDriver driver(options, 0.1);
    driver.GetWorld().SetStartScene(
        [&](World& world) { world.CreateNode("journal")->AddComponent<InputJournal>(lines); });
    driver.RunFrames(12);
    // Finger 1 has no event at 0.3, so frame 3 shows it stationary. The cancel carries no point,
    // and the touch keeps its last one, (5,5).
    EXPECT_EQ(lines,
              (std::vector<std::string>{"2: finger 0 began (0,-196)", "2: finger 1 began (-300,40)",
                                        "3: finger 0 ended (0,-196)", "3: finger 1 stationary (-300,40)",
                                        "4: finger 1 moved (-280,40)", "5: finger 1 ended (-280,40)",
                                        "6: finger 2 began (5,5)", "7: finger 2 canceled (5,5)", "8: Q down",
                                        "9: Q up", "9: Escape down", "11: Escape up"}));
    EXPECT_EQ(log.Count("InputScript - play.txt:"), 9u)
        << "one line for each event played, none for the later one";
    // The number after the file name is the script line, here the seventh, not the frame.
    EXPECT_EQ(log.Count("InputScript - play.txt:7 key Q at 0.8"), 1u);
}

}  // namespace
}  // namespace engine
