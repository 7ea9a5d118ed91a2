// Timed input for a run (--script FILE): touches and keys at moments of the frame clock, one a line.
//
//   # comments and blank lines are allowed; a '#' starts a comment anywhere on a line
//   1.50 tap 0 -196          finger 0 down at canvas point (0,-196), up one frame later
//   1.80 tap 2 100 50        the same with finger 2
//   2.00 down 1 -300 40      finger 1 down; then "move", "up" with a point, "cancel" without one
//   3.10 key Q               key down, and up one frame later; "keydown" and "keyup" alone
//
// Times are seconds of unscaled frame time since the start and never go backwards; points are in
// canvas units (origin at the centre, y up); fingers are 0 to 9; keys go by engine/input/key.h names.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/math.h"
#include "engine/input/key.h"

namespace engine {

struct ScriptedInput {
    enum class Kind { Tap, Down, Move, Up, Cancel, Key, KeyDown, KeyUp };

    double seconds = 0.0;
    Kind kind = Kind::Tap;
    int finger = 0;
    Vec2 position;
    engine::Key key = engine::Key::Unknown;
    int line = 0;  // where it stands in the script, for the log
};

struct InputScript {
    static constexpr int kMaxFinger = 9;

    std::string name;                   // the file, as the log names it
    std::vector<ScriptedInput> events;  // in file order, so in time order too
};

// Errors are "NAME:LINE: what is wrong".
Result<InputScript> ParseInputScript(std::string_view text, std::string name);
Result<InputScript> LoadInputScript(const std::filesystem::path& file);

// "tap 0 (0, -196)", "key Q": an event as the log shows it.
std::string Describe(const ScriptedInput& input);

}  // namespace engine
