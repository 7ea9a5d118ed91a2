// Where a note stood at the moment of a press or a release. Input is read once a frame, after the
// moment the player pressed; the note has moved on since, at its speed, so its place at the press
// is its place at the frame moved back by its speed over the time between (forward for a moment
// after the frame, which only a script's press can be). Grades then go by the distances as always.
#pragma once

#include "app/define/game_enums.h"

namespace Framework::UI {

struct NoteAtPress {
    // Along the note's motion from the zone's centre: negative before it, positive past it.
    float offset = 0.0f;
    float unitsPerSecond = 0.0f;

    float Distance() const;
    // When the press was against the note's beat, in milliseconds: negative early.
    double ErrorMs() const;
};

// `noteX`, `zoneX` at the frame; `direction` +1 for a note moving to larger x, -1 for smaller.
NoteAtPress LocateAtPress(float noteX, float zoneX, float direction, float unitsPerSecond,
                          double secondsBeforeFrame);

// The contact a note had with its zone at the press: OUT before it, EXIT past it (both further
// than `reach`, the half widths of note and zone together), otherwise its grade by distance.
DEFINE::eColliderState ContactAtPress(const NoteAtPress& note, float reach);

}  // namespace Framework::UI
