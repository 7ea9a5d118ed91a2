// Framework::Play::AutoPlayer: a bot for the play screen (--autoplay). It plays as a player does,
// through the touch input: it puts a finger on a lane's key at the very moment the first playable
// note of that lane reaches its zone's centre (the touch carries that moment and arrives with the
// next frame), keeps the finger on a long note until its hold is complete, and taps the burning
// image in burning mode. It plays every play of the run, however it was reached; a headless run
// started straight in play (--stage) ends once the result popup of that play is up.
#pragma once

#include <array>
#include <string_view>

#include "engine/core/math.h"
#include "engine/object/component.h"

namespace Framework::DEFINE {
struct stGameUnit;
}

namespace Framework::UI {
class UIGame;
}

namespace Framework::Play {

class AutoPlayer final : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "Framework.Play.AutoPlayer";
    std::string_view TypeName() const override { return kTypeName; }
    static constexpr double kBurningTapSeconds = 0.1;
    static constexpr double kQuitAfterResultSeconds = 1.0;
    // A beat this many of the last frame's durations ahead is pressed now: the next frame's input
    // carries it, whatever the next frame's length.
    static constexpr double kPressAheadFrames = 1.5;

    void OnCreate() override { SetTicking(true); }
    void Tick() override;

    int Presses() const { return _presses; }
    // A headless direct play ends a second after its result; a play reached through the map and
    // the quiz goes on after it, so that a script can lead on.
    void SetQuitAfterResult(bool quit) { _quitAfterResult = quit; }

private:
    static constexpr int kLanes = 6;
    // Two fingers per lane, so that a note can be pressed while the finger before it lifts.
    struct LaneFingers {
        std::array<bool, 2> down{};
        std::array<int, 2> holding{-1, -1};  // the identity of the note a finger presses
        std::array<bool, 2> tapping{};       // lifts on the next frame
        int next = 0;
    };

    void PlayLanes(UI::UIGame& screen);
    void PlayBurning(const UI::UIGame& screen);
    void LiftFingers(UI::UIGame& screen, int lane);
    // The note the next press of the lane would hit, when its beat is due by the next frame.
    const DEFINE::stGameUnit* NoteToPress(const UI::UIGame& screen, int lane) const;
    void QuitWhenReported(const UI::UIGame& screen);
    static int FingerId(int lane, int finger) { return 100 + lane * 2 + finger; }
    static engine::Vec2 KeyCentre(const UI::UIGame& screen, int lane);

    std::array<LaneFingers, kLanes> _lanes{};
    bool _burningFingerDown = false;
    double _lastBurningTap = -1.0;
    double _resultSince = -1.0;
    bool _quitAfterResult = false;
    int _presses = 0;
};

}  // namespace Framework::Play
