// Stepped routines: C++20 coroutines that run on a component across frames.
//
//   Routine FadeOut(Image& image) {
//       for (float t = 0; t < 1; t += 0.1f) { image.SetAlpha(1 - t); co_await NextFrame{}; }
//       co_await WaitSeconds{0.5};
//       co_await OtherRoutine();   // runs to its end as part of this routine
//   }
//   component.StartRoutine("fade", FadeOut(image));
//
// A routine runs at once up to its first wait when started; the main loop resumes it when the wait
// is over. Stopping it (by name, or because its component goes) destroys its frame at once,
// running the destructors of its locals. Main thread only.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

struct RoutineRecord;

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineRecord* record = nullptr;       // the scheduler entry this routine runs in
        std::coroutine_handle<> continuation;  // the routine awaiting this one, if any
        std::exception_ptr exception;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { exception = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    // Awaiting a routine runs it inside the awaiting one; an exception it ends with is rethrown.
    bool await_ready() const noexcept { return !_handle || _handle.done(); }
    std::coroutine_handle<> await_suspend(Handle awaiting) noexcept;
    void await_resume() const;

    // Hands the coroutine frame to the scheduler.
    Handle Release() { return std::exchange(_handle, {}); }

private:
    explicit Routine(Handle handle) : _handle(handle) {}
    Handle _handle;
};

// Waits for scaled seconds; time scale 0 holds it. Always lasts at least until the next frame.
struct WaitSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}
};

// Waits until the next frame's routine step.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}
};

// Waits until the end of the current frame, after drawing (or the next frame's end when already there).
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}
};

// Waits until `condition` holds; it is tested once per frame from the next frame on. Use it only
// as the operand of co_await.
//
// It keeps no destructor of its own: GCC 12 can destroy the temporaries of a co_await expression
// twice, so the condition lives on the heap until the scheduler takes it. For the same reason,
// name a lambda that captures by value before the co_await rather than writing it inside:
//   auto loaded = [asset] { return asset->Ready(); };
//   co_await WaitUntil{loaded};
class WaitUntil {
public:
    template <typename Condition>
    explicit WaitUntil(Condition&& condition)
        : _condition(new std::function<bool()>(std::forward<Condition>(condition))) {}
    WaitUntil(const WaitUntil&) = delete;
    WaitUntil& operator=(const WaitUntil&) = delete;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine);
    void await_resume() const noexcept {}

private:
    std::function<bool()>* _condition;  // handed to the scheduler when the routine suspends
};

}  // namespace engine
