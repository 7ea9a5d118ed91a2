// The object-model steps of one main-loop frame, in the loop's order, for tests of the object
// model and routines that need no engine services. Whole flows use engine::HeadlessDriver.
#pragma once

#include "engine/object/world.h"

namespace testing_support {

inline void RunObjectFrame(engine::World& world, double deltaSeconds = 1.0 / 60.0) {
    world.Time().Advance(deltaSeconds);
    world.StartPendingComponents();
    world.TickComponents();
    world.ResumeFrameRoutines();
    world.ResumeEndOfFrameRoutines();
    world.FlushDestroyed();
}

}  // namespace testing_support
