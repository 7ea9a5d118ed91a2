// Framework::UI::PlayTimeline: where a play stands in its own time: whether it has started or is
// paused, the moment its notes started, their speed, the music's lead-in and the moment the play
// ends, and whether that end has been handled. The screen reads the moments from the world's clock
// and hands them in.
#pragma once

#include <array>

namespace Framework::UI {

class PlayTimeline {
public:
    static constexpr float kMoveSpeed = 128.0f;           // canvas units per second at speed 1
    static constexpr float kLeadInAtSpeed1 = 5.3515625f;  // 685 units at 128 units per second
    static constexpr float kEndDelayAfterLastNote = 3.0f;
    // The speeds of the speed drop-down's choices, in order.
    static constexpr std::array<int, 4> kSpeedChoices{1, 2, 3, 4};

    // Not started, not paused, at `speed`, the start and the end at 0.
    void Reset(float speed);
    // A fresh play at the current speed: its music waits the lead-in, moved by the player's note
    // sync (`noteSyncSteps` hundredths of a second later), and its end is not handled.
    void Prepare(int noteSyncSteps);
    // The play ends at `seconds` from its start, unless its last note ends it sooner.
    void SetEnd(float seconds) { _end = seconds; }
    void Start(double now);
    void SetPaused(bool paused) { _paused = paused; }

    bool Started() const { return _started; }
    bool Paused() const { return _paused; }
    bool Running() const { return _started && !_paused; }
    double StartTime() const { return _startTime; }
    double Elapsed(double now) const { return now - _startTime; }
    float Speed() const { return _speed; }
    float UnitsPerSecond() const { return kMoveSpeed * _speed; }
    float LeadIn() const { return _leadIn; }
    float End() const { return _end; }

    // The speed of the drop-down's `choice`; false, the speed kept, for a choice it does not have.
    bool ChooseSpeed(int choice);
    // The last note was resolved at `elapsed`: the play ends a little after it.
    void EndAfterLastNote(double elapsed);
    // Whether the play's end is due at `elapsed` and not handled yet.
    bool EndDue(double elapsed) const;
    void MarkEndHandled() { _endHandled = true; }
    bool EndHandled() const { return _endHandled; }

private:
    bool _started = false;
    bool _paused = false;
    double _startTime = 0.0;
    float _speed = 2.0f;
    float _leadIn = 0.0f;
    float _end = 0.0f;
    bool _endHandled = false;
};

}  // namespace Framework::UI
