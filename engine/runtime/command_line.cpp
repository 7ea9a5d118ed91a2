/*
 * Turns the program's arguments into settings through a table of flags, where each entry pairs a
 * name with a callback that stores the value. AddRuntimeFlags fills the table with callbacks bound
 * to a RuntimeOptions and a help switch; Parse then walks the arguments, looks each one up and
 * runs its callback. The table has to be filled before Parse, and the bound objects must still be
 * alive when it runs. The value parsers write their output only on success, and the first error
 * ends the parse.
 */
#include "engine/runtime/command_line.h"

#include <charconv>
#include <cmath>

namespace engine {

// Names are not checked for duplicates. Find returns the earliest match, so a second flag of the
// same name appears in Usage but its callback never runs.
void CommandLine::AddFlag(std::string name, std::string valueName, std::string help, Apply apply) {
    _flags.push_back({std::move(name), std::move(valueName), std::move(help), std::move(apply)});
}

// The match is exact: "--seconds=5" is not split at the '=' and finds nothing. The result points
// into the vector, so a callback must not add flags while Parse is using it.
const CommandLine::Flag* CommandLine::Find(std::string_view name) const {
    for (const Flag& flag : _flags) {
        if (flag.name == name) return &flag;
    }
    return nullptr;
}

// Callbacks run in argument order and their effects stay when a later argument fails, so after an
// error the settings may be half filled.
Status CommandLine::Parse(int argc, const char* const* argv) const {
    // By convention argv[0] is the program's name, so the flags begin at 1.
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const Flag* flag = Find(argument);
        if (!flag) {
            return Error{argument.starts_with("-") ? "unknown flag '" + std::string(argument) + "'"
                                                   : "unexpected argument '" + std::string(argument) + "'"};
        }
        std::string_view value;
        if (!flag->valueName.empty()) {
            if (i + 1 >= argc)
                return Error{"flag " + flag->name + " needs a value (" + flag->valueName + ")"};
            // The next argument is taken as it stands, even when it looks like a flag: "--seconds
            // --frames 5" hands "--frames" to the --seconds callback, which refuses it. The extra
            // ++i keeps the value from being looked up as a flag itself.
            value = argv[++i];
        }
        if (Status applied = flag->apply(value); !applied) return applied;
    }
    return Status::Success();
}

std::string CommandLine::Usage(std::string_view program) const {
    std::string usage = "Usage: " + std::string(program) + " [flags]\n\nFlags:\n";
    for (const Flag& flag : _flags) {
        std::string left = "  " + flag.name + (flag.valueName.empty() ? "" : " " + flag.valueName);
        // Pads the left column to 26 characters so that the help texts line up, with at least two
        // spaces after a long entry. "  --fixed-dt S" has 14 characters and grows to 26; an entry
        // of 30 would grow to 32 and push its help text to the right.
        left.resize(std::max<std::size_t>(left.size() + 2, 26), ' ');
        usage += left + flag.help + "\n";
    }
    return usage;
}

Status CommandLine::ParsePositiveSeconds(std::string_view flag, std::string_view value, double& out) {
    double parsed = 0.0;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), parsed);
    // from_chars stops at the first character it cannot use, so the end test rejects "5s", and an
    // empty value gives an error code. It also reads "inf" and "nan", which is why isfinite is
    // needed.
    if (error != std::errc{} || end != value.data() + value.size() || !std::isfinite(parsed) ||
        parsed <= 0.0) {
        return Error{"flag " + std::string(flag) + " needs a positive number of seconds, not '" +
                     std::string(value) + "'"};
    }
    out = parsed;
    return Status::Success();
}

Status CommandLine::ParseCount(std::string_view flag, std::string_view value, std::uint64_t& out) {
    std::uint64_t parsed = 0;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), parsed);
    // The unsigned parse takes no minus sign, so "-5" fails, and a number too large for 64 bits
    // gives an error code. "2.5" stops at the dot and fails the end test; 0 is well formed but
    // refused by value.
    if (error != std::errc{} || end != value.data() + value.size() || parsed == 0) {
        return Error{"flag " + std::string(flag) + " needs a positive whole number, not '" +
                     std::string(value) + "'"};
    }
    out = parsed;
    return Status::Success();
}

namespace {

// "FILE@SECONDS"; the last '@' splits, so a file name may hold one.
Status ParseScreenshot(std::string_view value, ScreenshotRequest& out) {
    const std::size_t at = value.rfind('@');
    // An '@' in first place would leave an empty file name.
    if (at == std::string_view::npos || at == 0) {
        return Error{"flag --screenshot needs FILE@SECONDS, not '" + std::string(value) + "'"};
    }
    double seconds = 0.0;
    const std::string_view time = value.substr(at + 1);
    auto [end, error] = std::from_chars(time.data(), time.data() + time.size(), seconds);
    if (error != std::errc{} || end != time.data() + time.size() || time.empty() || !std::isfinite(seconds) ||
        seconds < 0.0) {
        return Error{"flag --screenshot needs a time of 0 or more seconds after '@', not '" +
                     std::string(time) + "'"};
    }
    out = {std::filesystem::path(value.substr(0, at)), seconds};
    return Status::Success();
}

Status ParseWindowSize(std::string_view value, int& width, int& height) {
    const std::size_t x = value.find('x');
    int w = 0, h = 0;
    // The npos test must come first, as the later terms use x as an offset. The first number has
    // to end exactly at the 'x' and the second at the end of the value, so "1280x720x2" fails. An
    // empty or overflowing number can pass the pointer test, but it leaves w or h at 0, which the
    // lower limit rejects.
    const bool good = x != std::string_view::npos &&
                      std::from_chars(value.data(), value.data() + x, w).ptr == value.data() + x &&
                      std::from_chars(value.data() + x + 1, value.data() + value.size(), h).ptr ==
                          value.data() + value.size() &&
                      w >= 16 && h >= 16 && w <= 16384 && h <= 16384;
    if (!good) {
        return Error{"flag --window-size needs WIDTHxHEIGHT (16 to 16384 each), not '" + std::string(value) +
                     "'"};
    }
    width = w;
    height = h;
    return Status::Success();
}

}  // namespace

// A flag given twice overwrites its earlier value, except --screenshot, which appends.
// Combinations are not checked here: --draw-every-frame or --dt-jitter is stored even without the
// flag its help text refers to.
void AddRuntimeFlags(CommandLine& commandLine, RuntimeOptions& options, bool& showHelp) {
    // Only raises the switch. Parsing goes on, so a bad argument after --help still makes Parse
    // return an error, and acting on showHelp is left to the caller.
    commandLine.AddFlag("--help", "", "show this help and exit", [&showHelp](std::string_view) {
        showHelp = true;
        return Status::Success();
    });
    commandLine.AddFlag("--headless", "", "run without a window or audio device",
                        [&options](std::string_view) {
                            options.headless = true;
                            return Status::Success();
                        });
    commandLine.AddFlag("--draw-every-frame", "", "with --headless: draw every frame, as a window does",
                        [&options](std::string_view) {
                            options.drawEveryFrame = true;
                            return Status::Success();
                        });
    commandLine.AddFlag("--fixed-dt", "S", "every frame lasts S seconds, 0.0001 to 1 (deterministic clock)",
                        [&options](std::string_view value) {
                            // Beyond these a frame is no longer a frame: the simulation's per-frame
                            // bounds would cut it, or a second of play would take millions of frames.
                            constexpr double kShortest = 0.0001;
                            constexpr double kLongest = 1.0;
                            double seconds = 0.0;
                            Status parsed = CommandLine::ParsePositiveSeconds("--fixed-dt", value, seconds);
                            // Both limits are themselves allowed; at 0.0001 one second of frame
                            // time takes 10,000 frames. A number that parsed but lies outside,
                            // such as 2, becomes an error here and leaves fixedDeltaSeconds
                            // unchanged.
                            if (parsed && (seconds < kShortest || seconds > kLongest)) {
                                return Status(Error{"flag --fixed-dt needs 0.0001 to 1 seconds, not '" +
                                                    std::string(value) + "'"});
                            }
                            if (parsed) options.fixedDeltaSeconds = seconds;
                            return parsed;
                        });
    commandLine.AddFlag("--dt-jitter", "F",
                        "with --fixed-dt: vary each frame at random by up to F (0.3 = 30 %)",
                        [&options](std::string_view value) {
                            double fraction = 0.0;
                            Status parsed = CommandLine::ParsePositiveSeconds("--dt-jitter", value, fraction);
                            // The accepted range is above 0 and below 1. With 1 or more, a frame
                            // shortened by that fraction could last no time at all or a negative
                            // one.
                            if (parsed && fraction >= 1.0)
                                return Status(Error{"flag --dt-jitter needs a fraction below 1"});
                            if (parsed) options.deltaJitter = fraction;
                            return parsed;
                        });
    commandLine.AddFlag("--seconds", "S", "quit after S seconds of frame time",
                        [&options](std::string_view value) {
                            double seconds = 0.0;
                            Status parsed = CommandLine::ParsePositiveSeconds("--seconds", value, seconds);
                            if (parsed) options.quitAfterSeconds = seconds;
                            return parsed;
                        });
    commandLine.AddFlag("--frames", "N", "quit after N frames", [&options](std::string_view value) {
        std::uint64_t frames = 0;
        Status parsed = CommandLine::ParseCount("--frames", value, frames);
        // Stored apart from quitAfterSeconds, so giving both flags keeps both limits.
        if (parsed) options.quitAfterFrames = frames;
        return parsed;
    });
    commandLine.AddFlag("--assets", "DIR", "resources root (default: found beside the executable)",
                        [&options](std::string_view value) {
                            options.assetsRoot = std::filesystem::path(value);
                            // Lets a reader of the options tell a root given here from the
                            // default, whatever the path holds.
                            options.assetsRootGiven = true;
                            return Status::Success();
                        });
    commandLine.AddFlag("--fullscreen", "", "start in full screen (F11 toggles it)",
                        [&options](std::string_view) {
                            options.fullscreen = true;
                            return Status::Success();
                        });
    commandLine.AddFlag("--window-size", "WxH",
                        "window size in points, or the headless frame in pixels (default 1280x720)",
                        [&options](std::string_view value) {
                            return ParseWindowSize(value, options.windowWidth, options.windowHeight);
                        });
    commandLine.AddFlag("--screenshot", "FILE@S",
                        "write a PNG of the frame at S seconds to FILE (repeatable)",
                        [&options](std::string_view value) {
                            ScreenshotRequest request;
                            Status parsed = ParseScreenshot(value, request);
                            // Kept in argument order, which need not be the order of their times.
                            if (parsed) options.screenshots.push_back(std::move(request));
                            return parsed;
                        });
    commandLine.AddFlag("--script", "FILE", "play the timed touches and keys of FILE (see the README)",
                        [&options](std::string_view value) {
                            // The script is read and checked while the flags are parsed, so an
                            // unreadable file or a bad line already fails Parse. The error is
                            // handed on unchanged, which keeps the script's name and line in it.
                            Result<InputScript> script = LoadInputScript(std::filesystem::path(value));
                            if (!script) return Status(script.GetError());
                            options.inputScript = std::move(script).Value();
                            return Status::Success();
                        });
    commandLine.AddFlag("--data-dir", "DIR",
                        "folder of the preference store (default: the user's data folder)",
                        [&options](std::string_view value) {
                            // Only stores the path; nothing here tests or creates the folder.
                            options.dataFolder = std::filesystem::path(value);
                            return Status::Success();
                        });
}

}  // namespace engine
