/*
 * Keeps one record per started routine and resumes it when its wait is over. Start runs a routine
 * to its first wait, whose awaiter calls BeginWait; the two resume passes then pick up the records
 * that are ready. Finish destroys the frame but only marks the record, and Compact erases marked
 * records outside those passes, which walk the list by index.
 */
#include "engine/routine/routine_scheduler.h"

#include <algorithm>
#include <exception>

#include "engine/core/log.h"
#include "engine/time/frame_time.h"

namespace engine {

RoutineScheduler::RoutineScheduler(const FrameTime& time) : _time(time) {}

RoutineScheduler::~RoutineScheduler() {
    for (auto& record : _records) {
        // Finished records have a null root, their frame being gone already.
        if (record->root) record->root.destroy();
    }
}

void RoutineScheduler::Start(const Object& owner, std::string_view ownerType, std::string name,
                             Routine routine) {
    Routine::Handle handle = routine.Release();
    if (!handle) return;
    auto record = std::make_unique<RoutineRecord>();
    record->scheduler = this;
    record->root = handle;
    record->leaf = handle;
    record->owner = owner.Id();
    record->ownerType = ownerType;
    record->name = std::move(name);
    // Must precede Resume: the first wait looks up the scheduler through this pointer.
    handle.promise().record = record.get();
    // Refers to the heap object, not the vector slot, so it stays valid if the routine starts
    // others and the vector grows.
    RoutineRecord& started = *record;
    _records.push_back(std::move(record));
    Resume(started);
    // Inside a resume pass, erasing would shift the indices; the pass compacts at its end instead.
    if (!_resuming) Compact();
}

// Names need not be unique, since Start accepts duplicates: each match is stopped.
void RoutineScheduler::Stop(ObjectId owner, std::string_view name) {
    for (auto& record : _records) {
        if (record->owner == owner && record->name == name) Finish(*record);
    }
}

void RoutineScheduler::StopAll(ObjectId owner) {
    for (auto& record : _records) {
        if (record->owner == owner) Finish(*record);
    }
}

bool RoutineScheduler::IsRunning(ObjectId owner, std::string_view name) const {
    return std::any_of(_records.begin(), _records.end(), [&](const auto& record) {
        // A routine that stopped itself counts as ended at once, though its frame lives until the
        // current step suspends.
        return record->owner == owner && record->name == name && record->wait != RoutineWait::Finished &&
               !record->stopRequested;
    });
}

std::size_t RoutineScheduler::RunningCount() const {
    return static_cast<std::size_t>(std::count_if(_records.begin(), _records.end(), [](const auto& record) {
        return record->wait != RoutineWait::Finished && !record->stopRequested;
    }));
}

// Called at frame 10, time 2.0, with 0.5 seconds, it stores frame 10 and wake time 2.5: the
// routine is due in the first later frame whose time is at least 2.5.
void RoutineScheduler::BeginWait(RoutineRecord& record, RoutineWait wait, double seconds) {
    record.wait = wait;
    record.waitFrame = _time.FrameCount();
    record.wakeTime = _time.Time() + seconds;
}

bool RoutineScheduler::IsDue(const RoutineRecord& record) const {
    const bool laterFrame = _time.FrameCount() > record.waitFrame;
    switch (record.wait) {
        case RoutineWait::NextFrame:
            return laterFrame;
        case RoutineWait::Seconds:
            return laterFrame && _time.Time() >= record.wakeTime;
        case RoutineWait::Condition:
            // The frame test comes first, so the condition is not called in the frame that set it.
            return laterFrame && record.condition();
        default:
            return false;
    }
}

void RoutineScheduler::ResumeFrameWaits() {
    _resuming = true;
    // Routines started while resuming have already run this frame; they wait for the next.
    const std::size_t count = _records.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineRecord& record = *_records[i];
        if (record.wait == RoutineWait::Finished || record.wait == RoutineWait::EndOfFrame) continue;
        // Tested before IsDue, so a condition that uses the owner is not called once the owner is
        // gone.
        if (!Object::Resolve(record.owner)) {
            Finish(record);
            continue;
        }
        if (IsDue(record)) Resume(record);
    }
    _resuming = false;
    Compact();
}

void RoutineScheduler::ResumeEndOfFrame() {
    _resuming = true;
    // Each record is visited once, so a routine that waits for the end of the frame again from
    // here resumes at the next frame's end.
    const std::size_t count = _records.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineRecord& record = *_records[i];
        if (record.wait != RoutineWait::EndOfFrame) continue;
        if (!Object::Resolve(record.owner)) {
            Finish(record);
            continue;
        }
        // Needs no IsDue: a routine that began this wait earlier in the frame resumes at the same
        // frame's end.
        Resume(record);
    }
    _resuming = false;
    Compact();
}

void RoutineScheduler::Resume(RoutineRecord& record) {
    // Both resets come before resume, because the step may set a new wait and condition that must
    // survive. Running also tells Finish that a stop came from inside the step.
    record.wait = RoutineWait::Running;
    record.condition = nullptr;
    // Resumes the leaf, not the root, which may itself be suspended on a nested routine.
    record.leaf.resume();
    if (record.stopRequested || record.root.done()) {
        // Only an exception that left the outermost routine gets here. It is logged and not passed
        // on, so the other routines in the pass still run.
        if (record.root.done() && record.root.promise().exception) {
            try {
                std::rethrow_exception(record.root.promise().exception);
            } catch (const std::exception& error) {
                LogError("Routine '" + record.name + "' of " + record.ownerType +
                         " ended by an exception: " + error.what());
            } catch (...) {
                LogError("Routine '" + record.name + "' of " + record.ownerType +
                         " ended by an unknown exception");
            }
        }
        record.stopRequested = false;
        Finish(record);
    }
}

void RoutineScheduler::Finish(RoutineRecord& record) {
    if (record.wait == RoutineWait::Finished) return;
    // Destroying a coroutine that is not suspended is undefined behaviour, so the stop is only
    // noted and Resume calls back here after the step. A root that is done is suspended at its
    // final point and can go now.
    if (record.wait == RoutineWait::Running && !record.root.done()) {
        // Stopped from inside its own step: the frame goes once the step suspends.
        record.stopRequested = true;
        return;
    }
    // Marked before the frame is destroyed, so a destructor of a local that stops this same
    // routine returns at the first check.
    record.wait = RoutineWait::Finished;
    record.condition = nullptr;
    record.root.destroy();
    record.root = {};
}

void RoutineScheduler::Compact() {
    std::erase_if(_records, [](const auto& record) { return record->wait == RoutineWait::Finished; });
}

}  // namespace engine
