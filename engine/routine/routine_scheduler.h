// Owns the running routines of one world and resumes them in the main loop's routine steps.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object_id.h"
#include "engine/routine/routine.h"

namespace engine {

class FrameTime;

enum class RoutineWait : std::uint8_t { Running, NextFrame, Seconds, Condition, EndOfFrame, Finished };

class RoutineScheduler;

struct RoutineRecord {
    RoutineScheduler* scheduler = nullptr;
    Routine::Handle root;
    std::coroutine_handle<> leaf;  // the innermost routine, the one to resume
    ObjectId owner;
    std::string ownerType;
    std::string name;
    RoutineWait wait = RoutineWait::Running;
    std::uint64_t waitFrame = 0;  // the frame in which the wait began
    double wakeTime = 0.0;
    std::function<bool()> condition;
    bool stopRequested = false;
};

class RoutineScheduler {
public:
    explicit RoutineScheduler(const FrameTime& time);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs `routine` at once up to its first wait. An empty name is allowed (it can only be
    // stopped with its owner or with StopAll).
    void Start(const Object& owner, std::string_view ownerType, std::string name, Routine routine);
    void Stop(ObjectId owner, std::string_view name);
    void StopAll(ObjectId owner);
    bool IsRunning(ObjectId owner, std::string_view name) const;
    std::size_t RunningCount() const;

    // Main loop steps: frame waits (next frame, seconds, conditions) after the frame tick;
    // end-of-frame waits after drawing.
    void ResumeFrameWaits();
    void ResumeEndOfFrame();

    // Called by the awaitables while a routine suspends.
    void BeginWait(RoutineRecord& record, RoutineWait wait, double seconds = 0.0);

private:
    void Resume(RoutineRecord& record);
    bool IsDue(const RoutineRecord& record) const;
    void Finish(RoutineRecord& record);
    void Compact();

    const FrameTime& _time;
    std::vector<std::unique_ptr<RoutineRecord>> _records;
    bool _resuming = false;
};

}  // namespace engine
