/*
 * Drives coroutine routines owned by a component and checks when they resume and how they end.
 * StartRoutine runs the body up to its first wait; from then on the world's passes resume it,
 * usually through RunObjectFrame, which plays one whole frame. A routine ends by finishing, by
 * being stopped by name, with its component, or by an exception. The bodies report through
 * references to the test's own variables, so those have to stay alive for as long as the routine
 * can be resumed.
 */
#include "engine/routine/routine.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/object/world.h"
#include "tests/support/object_frame.h"

namespace engine {
namespace {

using testing_support::RunObjectFrame;
using Journal = std::vector<std::string>;

// Routines are started on a component, so this empty one serves as owner. Its type name appears in
// the error line checked by the exception test.
struct Host : Component {
    static constexpr std::string_view kTypeName = "Tests.RoutineHost";
    std::string_view TypeName() const override { return kTypeName; }
};

// Sets its flag when the routine frame holding it is destroyed.
struct SetOnDestruction {
    // The world outlives the test body, so a test using this guard must end the routine before its
    // flag goes out of scope; otherwise the destructor would write to a dead variable.
    bool& flag;
    ~SetOnDestruction() { flag = true; }
};

class RoutineTest : public ::testing::Test {
protected:
    World world;
    // Built from world, so it must stay declared after it.
    Host& host = *world.CreateNode("host")->AddComponent<Host>();
};

// Has no end of its own: it counts once at the start and once per resume, so the counter is one
// more than the frames run.
Routine CountFrames(int& counter) {
    for (;;) {
        ++counter;
        co_await NextFrame{};
    }
}

Routine WaitThenMark(double seconds, bool& done) {
    co_await WaitSeconds{seconds};
    done = true;
}

TEST_F(RoutineTest, RunsAtOnceToTheFirstWaitThenOncePerFrame) {
    int counter = 0;
    host.StartRoutine("count", CountFrames(counter));
    EXPECT_EQ(counter, 1);
    EXPECT_TRUE(host.IsRoutineRunning("count"));
    for (int i = 0; i < 3; ++i) RunObjectFrame(world);
    EXPECT_EQ(counter, 4);
}

TEST_F(RoutineTest, ScaledWaitsFollowTheTimeScaleAndFreezeAtZero) {
    struct Case {
        float timeScale;
        int frames;  // of 0.1 s each
        bool expectDone;
    };
    for (const Case& c :
         {Case{1.0f, 4, false}, Case{1.0f, 5, true}, Case{2.0f, 3, true}, Case{0.0f, 100, false}}) {
        // A world of its own for each case keeps the time scale and unfinished waits from reaching
        // the next one.
        World scaled;
        Host& owner = *scaled.CreateNode("host")->AddComponent<Host>();
        scaled.Time().SetTimeScale(c.timeScale);
        bool done = false;
        owner.StartRoutine("wait", WaitThenMark(0.5, done));
        // Scaled time against the 0.5 s wait: 4 frames at scale 1 give 0.4, too little; 5 give
        // 0.5, enough; 3 at scale 2 give 0.6; 100 at scale 0 give nothing.
        for (int i = 0; i < c.frames; ++i) RunObjectFrame(scaled, 0.1);
        EXPECT_EQ(done, c.expectDone) << "scale " << c.timeScale << ", " << c.frames << " frames";
    }
}

TEST_F(RoutineTest, ZeroSecondWaitStillLastsUntilTheNextFrame) {
    bool done = false;
    host.StartRoutine("wait", WaitThenMark(0.0, done));
    EXPECT_FALSE(done);
    RunObjectFrame(world);
    EXPECT_TRUE(done);
}

TEST_F(RoutineTest, EndOfFrameResumesAfterTheFrameStepAndBeforeDestruction) {
    Journal journal;
    // The journal comes in as a parameter because parameters are kept in the coroutine frame,
    // while captures stay in the lambda object and are lost with it.
    auto routine = [](Journal& log) -> Routine {
        log.push_back("started");
        co_await EndOfFrame{};
        log.push_back("end of frame 0");
        co_await EndOfFrame{};
        log.push_back("end of frame 1");
    };
    host.StartRoutine("end", routine(journal));
    world.ResumeFrameRoutines();
    EXPECT_EQ(journal.size(), 1u) << "the frame step does not resume end-of-frame waits";
    world.ResumeEndOfFrameRoutines();
    // Two entries, not three: a wait begun during the pass is left for the next pass.
    EXPECT_EQ(journal.size(), 2u);
    world.ResumeEndOfFrameRoutines();  // the same pass again resumes the second wait
    RunObjectFrame(world);
    EXPECT_EQ(journal, (Journal{"started", "end of frame 0", "end of frame 1"}));
}

TEST_F(RoutineTest, WaitUntilTestsTheConditionEachFrameFromTheNext) {
    // Open from the start, so the check right after StartRoutine shows that the condition is not
    // tried at once.
    bool open = true;
    bool passed = false;
    auto routine = [](bool& condition, bool& passedFlag) -> Routine {
        co_await WaitUntil{[&condition] { return condition; }};
        passedFlag = true;
    };
    host.StartRoutine("gate", routine(open, passed));
    EXPECT_FALSE(passed);
    open = false;
    RunObjectFrame(world);
    EXPECT_FALSE(passed);
    open = true;
    RunObjectFrame(world);
    EXPECT_TRUE(passed);
}

TEST_F(RoutineTest, AConditionMayOwnWhatItCaptures) {
    auto owned = std::make_shared<int>(0);
    bool passed = false;
    auto routine = [](std::shared_ptr<int> value, bool& passedFlag) -> Routine {
        auto positive = [value] { return *value > 0; };
        // The condition is copied into the wait, so the shared pointer is held by the parameter,
        // by the local lambda and by that copy. All of them must be gone for the count to return
        // to 1.
        co_await WaitUntil{positive};
        passedFlag = true;
    };
    host.StartRoutine("owning", routine(owned, passed));
    RunObjectFrame(world);
    *owned = 1;
    RunObjectFrame(world);
    EXPECT_TRUE(passed);
    EXPECT_EQ(owned.use_count(), 1) << "the condition let go of what it held";
}

TEST_F(RoutineTest, StopByNameDestroysTheFrameAndLeavesOthers) {
    bool firstGone = false;
    int counter = 0;
    auto holding = [](bool& gone) -> Routine {
        SetOnDestruction guard{gone};
        for (;;) co_await NextFrame{};
    };
    host.StartRoutine("first", holding(firstGone));
    host.StartRoutine("second", CountFrames(counter));
    // Takes effect at once: the guard's flag is set before any further frame runs.
    host.StopRoutine("first");
    EXPECT_TRUE(firstGone);
    EXPECT_FALSE(host.IsRoutineRunning("first"));
    RunObjectFrame(world);
    EXPECT_EQ(counter, 2);
}

TEST_F(RoutineTest, ARoutineCanStopItself) {
    int steps = 0;
    auto selfStopping = [](Host& owner, int& count) -> Routine {
        for (;;) {
            // Called while the routine is running, when its frame cannot be destroyed yet, so the
            // body carries on to the co_await and is not resumed. The count is 1 at the start,
            // then 2 and 3 in the next two frames; the other three add nothing.
            if (++count == 3) owner.StopRoutine("self");
            co_await NextFrame{};
        }
    };
    host.StartRoutine("self", selfStopping(host, steps));
    for (int i = 0; i < 5; ++i) RunObjectFrame(world);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(world.Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, RoutinesStopWhenTheirComponentGoes) {
    bool gone = false;
    int counter = 0;
    auto holding = [](bool& flag, int& count) -> Routine {
        SetOnDestruction guard{flag};
        for (;;) {
            ++count;
            co_await NextFrame{};
        }
    };
    host.StartRoutine("hold", holding(gone, counter));
    world.Destroy(host.GetNode());
    EXPECT_FALSE(gone) << "the routine lives until the end of the frame, like its component";
    RunObjectFrame(world);
    EXPECT_TRUE(gone);
    // The count is noted here, not fixed in advance, so the test does not depend on whether the
    // routine gets a step in its last frame.
    const int after = counter;
    RunObjectFrame(world);
    EXPECT_EQ(counter, after);
}

TEST_F(RoutineTest, AwaitedRoutineRunsToItsEndInsideTheCaller) {
    Journal journal;
    auto inner = [](Journal& log) -> Routine {
        log.push_back("inner 1");
        co_await NextFrame{};
        log.push_back("inner 2");
    };
    // The captured inner lives in the lambda object, so outer must still exist when the coroutine
    // calls it.
    auto outer = [inner](Journal& log) -> Routine {
        log.push_back("outer before");
        co_await inner(log);
        log.push_back("outer after");
    };
    host.StartRoutine("outer", outer(journal));
    EXPECT_EQ(journal, (Journal{"outer before", "inner 1"}));
    RunObjectFrame(world);
    // One frame is enough for both entries: when the inner routine ends, the caller goes on in the
    // same frame.
    EXPECT_EQ(journal, (Journal{"outer before", "inner 1", "inner 2", "outer after"}));
    EXPECT_FALSE(host.IsRoutineRunning("outer"));
}

TEST_F(RoutineTest, StoppingAnOuterRoutineAlsoEndsTheOneItAwaits) {
    bool innerGone = false;
    auto inner = [](bool& gone) -> Routine {
        SetOnDestruction guard{gone};
        for (;;) co_await NextFrame{};
    };
    // The host knows only the name "outer"; the inner routine has none and is destroyed through
    // the one awaiting it.
    auto outer = [inner](bool& gone) -> Routine { co_await inner(gone); };
    host.StartRoutine("outer", outer(innerGone));
    host.StopRoutine("outer");
    EXPECT_TRUE(innerGone);
}

TEST_F(RoutineTest, AnExceptionEndsTheRoutineWithAnErrorLine) {
    LogCapture log;
    auto failing = []() -> Routine {
        // Waiting first makes the throw happen during a frame, so the test also shows that the
        // exception does not escape from RunObjectFrame.
        co_await NextFrame{};
        throw std::runtime_error("fade target missing");
    };
    host.StartRoutine("fade", failing());
    RunObjectFrame(world);
    EXPECT_EQ(log.Count(LogLevel::Error,
                        "Routine 'fade' of Tests.RoutineHost ended by an exception: fade target missing"),
              1u);
    EXPECT_FALSE(host.IsRoutineRunning("fade"));
}

}  // namespace
}  // namespace engine
