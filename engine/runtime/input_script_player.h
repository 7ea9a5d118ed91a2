// Plays an input script into the running application's input: each event at the first frame whose
// unscaled time reaches it (with the half frame of slack that screenshots use, so an event and a
// screenshot at the same second fall in the same frame). It polls before the input system, so the
// input sees the events in that same frame; a tap or key press is let go one frame later. Each event
// is made at its script time (so it may lie up to half a frame after the frame that applies it);
// the releases of taps and key presses at the frame that lets them go.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/host/frame_system.h"
#include "engine/input/input.h"
#include "engine/runtime/input_script.h"

namespace engine {

class World;

class InputScriptPlayer final : public FrameSystem {
public:
    InputScriptPlayer(const World& world, InputScript script);
    void PollEvents() override;

private:
    bool Finished() const { return _next == _script.events.size() && _releases.empty(); }
    void Inject(const ScriptedInput& input, Input::Moment moment);

    const World& _world;
    InputScript _script;
    std::size_t _next = 0;
    std::vector<ScriptedInput> _releases;  // the ends of last frame's taps and key presses
    bool _reportedNoInput = false;
};

}  // namespace engine
