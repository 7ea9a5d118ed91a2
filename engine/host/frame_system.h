// An engine module that takes part in the frame: input, physics, drawing and the like plug in
// here without the object model knowing them.
#pragma once

namespace engine {

class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    // Frame step 1: read the platform's events (input, quit, pause and focus).
    virtual void PollEvents() {}
    // Frame step 2: advance simulations by the frame's scaled delta (in fixed steps as they need).
    virtual void StepSimulation(double /*scaledDeltaSeconds*/) {}
    // Frame step 5: draw the frame.
    virtual void Draw() {}
};

}  // namespace engine
