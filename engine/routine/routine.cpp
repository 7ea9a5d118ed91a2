/*
 * Passes control between nested routines and the scheduler. The record's leaf names the innermost
 * coroutine, the one to resume next: awaiting a routine moves it down to the child, and the
 * child's end moves it back up. The wait types find the scheduler through the same record.
 */
#include "engine/routine/routine.h"

#include <cassert>

#include "engine/routine/routine_scheduler.h"

namespace engine {

// If A awaits B, B's end makes A the leaf and resumes it at once, within the same step. The
// outermost routine has no continuation, so the no-op handle returns control to whoever called
// resume.
std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
    promise_type& promise = finished.promise();
    if (!promise.continuation) return std::noop_coroutine();
    promise.record->leaf = promise.continuation;
    return promise.continuation;
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (_handle) _handle.destroy();
        _handle = std::exchange(other._handle, {});
    }
    return *this;
}

Routine::~Routine() {
    // Null after Release, when the scheduler owns the frame. A Routine held inside an awaiting
    // coroutine's frame is destroyed with that frame, so nested routines go with the outer one.
    if (_handle) _handle.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle awaiting) noexcept {
    promise_type& child = _handle.promise();
    // The child shares its parent's record, so a wait at any depth suspends the whole chain as one
    // entry.
    child.record = awaiting.promise().record;
    child.continuation = awaiting;
    child.record->leaf = _handle;
    return _handle;
}

void Routine::await_resume() const {
    // Runs in the awaiting routine, so a child's exception surfaces at its co_await and can be
    // caught there.
    if (_handle && _handle.promise().exception) std::rethrow_exception(_handle.promise().exception);
}

namespace {

RoutineRecord& RecordOf(Routine::Handle routine) {
    RoutineRecord* record = routine.promise().record;
    // A routine only waits inside a scheduler: start it with Component::StartRoutine.
    assert(record != nullptr && "a Routine must be started with StartRoutine before it can wait");
    return *record;
}

}  // namespace

void WaitSeconds::await_suspend(Routine::Handle routine) const {
    RoutineRecord& record = RecordOf(routine);
    record.scheduler->BeginWait(record, RoutineWait::Seconds, seconds);
}

void NextFrame::await_suspend(Routine::Handle routine) const {
    RoutineRecord& record = RecordOf(routine);
    record.scheduler->BeginWait(record, RoutineWait::NextFrame);
}

void EndOfFrame::await_suspend(Routine::Handle routine) const {
    RoutineRecord& record = RecordOf(routine);
    record.scheduler->BeginWait(record, RoutineWait::EndOfFrame);
}

void WaitUntil::await_suspend(Routine::Handle routine) {
    RoutineRecord& record = RecordOf(routine);
    record.condition = std::move(*_condition);
    // The awaiter has no destructor, so the heap function is freed here once its content has moved
    // to the record.
    delete _condition;
    _condition = nullptr;
    record.scheduler->BeginWait(record, RoutineWait::Condition);
}

}  // namespace engine
