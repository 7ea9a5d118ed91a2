// Framework::UI::BeatLog: for measuring the music heard against the notes (--beat-log), the
// moment each hit note's beat was due, as a line per note written when the play ends:
//
//   <song seconds> <beat, real seconds> <frame, real seconds> <system seconds at the frame>
//
// The song seconds are where the music stands at the beat; the real seconds are the frame clock's
// unscaled seconds; the system seconds are the system's steady clock read during the frame that
// judged the press, never before the frame began, so the smallest difference to the frame's real
// seconds over a play places the real seconds on the system's clock.
#pragma once

#include <filesystem>
#include <vector>

#include "engine/core/error.h"

namespace Framework::UI {

void SetBeatLogFile(std::filesystem::path file);
const std::filesystem::path& BeatLogFile();

class BeatLog {
public:
    // A fresh play with room for `beats`, so that recording allocates nothing.
    void Reset(std::size_t beats);
    void Record(double songSeconds, double beatRealSeconds, double frameRealSeconds);
    // Writes the play's lines to `file`, replacing what it held.
    engine::Status Write(const std::filesystem::path& file) const;

private:
    struct Beat {
        double song;
        double beat;
        double frame;
        double system;
    };
    std::vector<Beat> _beats;
};

}  // namespace Framework::UI
