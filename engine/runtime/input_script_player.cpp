/*
 * Feeds a script's events into the active input as the frame clock reaches them. Each poll first
 * lets go of the taps and key presses begun in an earlier one, then injects the events now due, in
 * file order. Inject queues the release of a Tap or Key in _releases for the next poll.
 */
#include "engine/runtime/input_script_player.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/object/world.h"

namespace engine {

InputScriptPlayer::InputScriptPlayer(const World& world, InputScript script)
    : _world(world), _script(std::move(script)) {}

void InputScriptPlayer::PollEvents() {
    if (Finished()) return;
    // The place in the script stays put, so events that fall due meanwhile are all played in the
    // first poll that has an input.
    if (!Input::Active()) {
        if (!_reportedNoInput) LogWarning("InputScript - no input to play " + _script.name + " into");
        _reportedNoInput = true;
        return;
    }
    // Emptied before the loop below, which queues new releases that must wait for the next poll.
    std::vector<ScriptedInput> releases = std::move(_releases);
    _releases.clear();
    for (const ScriptedInput& release : releases) Inject(release, std::nullopt);

    const FrameTime& time = _world.Time();
    // With a 0.02 s frame at 1.495, now is 1.505, so an event at 1.50 plays here and not a frame
    // later.
    const double now = time.RealTime() + time.UnscaledDeltaTime() * 0.5;
    while (_next < _script.events.size() && _script.events[_next].seconds <= now) {
        const ScriptedInput& input = _script.events[_next++];
        LogInfo("InputScript - " + _script.name + ":" + std::to_string(input.line) + " " + Describe(input) +
                " at " + std::to_string(time.RealTime()) + " s");
        Inject(input, input.seconds);
    }
}

void InputScriptPlayer::Inject(const ScriptedInput& input, Input::Moment moment) {
    Input& target = *Input::Active();
    using Kind = ScriptedInput::Kind;
    // The copy keeps the finger, point and key, so that the release matches its press; only the
    // kind changes.
    ScriptedInput release = input;
    switch (input.kind) {
        case Kind::Tap:
            target.InjectTouchDown(input.finger, input.position, moment);
            release.kind = Kind::Up;
            _releases.push_back(release);
            break;
        case Kind::Down:
            target.InjectTouchDown(input.finger, input.position, moment);
            break;
        case Kind::Move:
            target.InjectTouchMove(input.finger, input.position, moment);
            break;
        case Kind::Up:
            target.InjectTouchUp(input.finger, input.position, moment);
            break;
        case Kind::Cancel:
            target.InjectTouchCancel(input.finger, moment);
            break;
        case Kind::Key:
            target.InjectKeyDown(input.key, moment);
            release.kind = Kind::KeyUp;
            _releases.push_back(release);
            break;
        case Kind::KeyDown:
            target.InjectKeyDown(input.key, moment);
            break;
        case Kind::KeyUp:
            target.InjectKeyUp(input.key, moment);
            break;
    }
}

}  // namespace engine
