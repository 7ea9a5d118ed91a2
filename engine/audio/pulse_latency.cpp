/*
 * Learns from the PulseAudio server how long this process's sound is queued. The library's
 * functions are looked up at run time, then Connect starts a loop thread and blocks until OnState
 * reports how the connection ended up. From then on the work happens on that thread: Ask sends a
 * query and sets a timer, the timer calls Ask again, and OnStream turns matching replies into
 * readings. Latency takes the median of those readings and never waits for the server.
 */
#include "engine/audio/pulse_latency.h"

#include <dlfcn.h>
#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/introspect.h>
#include <pulse/proplist.h>
#include <pulse/thread-mainloop.h>
#include <pulse/timeval.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace engine {
namespace {

// With one matching stream, the 15 readings kept span about 3.75 seconds, so a lasting change in
// latency takes roughly half of that to move the median.
constexpr pa_usec_t kAskEvery = 250'000;  // microseconds between two questions to the server
constexpr auto kConnectWait = std::chrono::seconds(1);

// One list drives both the members of PulseLibrary and their lookup in LoadPulse. A function
// called through _pulse has to be named here, and a name the library lacks makes the whole load
// fail.
#define NUKLETS_PULSE_FUNCTIONS(X)         \
    X(pa_threaded_mainloop_new)            \
    X(pa_threaded_mainloop_free)           \
    X(pa_threaded_mainloop_start)          \
    X(pa_threaded_mainloop_stop)           \
    X(pa_threaded_mainloop_lock)           \
    X(pa_threaded_mainloop_unlock)         \
    X(pa_threaded_mainloop_get_api)        \
    X(pa_context_new)                      \
    X(pa_context_unref)                    \
    X(pa_context_connect)                  \
    X(pa_context_disconnect)               \
    X(pa_context_get_state)                \
    X(pa_context_errno)                    \
    X(pa_context_set_state_callback)       \
    X(pa_context_get_sink_input_info_list) \
    X(pa_operation_unref)                  \
    X(pa_proplist_gets)                    \
    X(pa_gettimeofday)                     \
    X(pa_timeval_add)                      \
    X(pa_strerror)

// The functions called, with libpulse's own names and types. The library is never closed: SDL's
// driver has it open too, and its threads may outlive any one user.
struct PulseLibrary {
// decltype takes the signature from the libpulse headers without calling the function, so nothing
// here needs linking against the library.
#define NUKLETS_PULSE_MEMBER(function) decltype(&::function) function = nullptr;
    NUKLETS_PULSE_FUNCTIONS(NUKLETS_PULSE_MEMBER)
#undef NUKLETS_PULSE_MEMBER
};

Result<PulseLibrary> LoadPulse(const std::string& name) {
    // RTLD_NOW brings unresolved symbols to light here as a load error instead of at a later call;
    // RTLD_LOCAL keeps the library's symbols from resolving references in libraries loaded
    // afterwards.
    void* handle = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* reason = dlerror();
        return Error{"cannot load " + (reason ? std::string(reason) : name + ": not found")};
    }
    PulseLibrary pulse;
#define NUKLETS_PULSE_FIND(function)                                                       \
    pulse.function = reinterpret_cast<decltype(pulse.function)>(dlsym(handle, #function)); \
    if (!pulse.function) return Error{name + " has no function " #function};
    NUKLETS_PULSE_FUNCTIONS(NUKLETS_PULSE_FIND)
#undef NUKLETS_PULSE_FIND
    return pulse;
}

// Owns the loop, the context and the timer. Once the loop has started, the timer is touched only
// on its thread or with its lock held; the readings carry a lock of their own.
class PulseLatency final : public OutputLatencySource {
public:
    explicit PulseLatency(PulseLibrary pulse) : _pulse(pulse), _process(std::to_string(getpid())) {}

    // Also cleans up after a Connect that stopped halfway, hence the null checks. The timer and
    // context are taken down under the loop's lock, which keeps callbacks out. The lock must be
    // released before the stop, which waits for the loop's thread and would deadlock otherwise.
    // After the stop no callback can run, so the context and then the loop can be let go.
    ~PulseLatency() override {
        if (!_loop) return;
        _pulse.pa_threaded_mainloop_lock(_loop);
        if (_timer) _pulse.pa_threaded_mainloop_get_api(_loop)->time_free(_timer);
        if (_context) _pulse.pa_context_disconnect(_context);
        _pulse.pa_threaded_mainloop_unlock(_loop);
        _pulse.pa_threaded_mainloop_stop(_loop);
        if (_context) _pulse.pa_context_unref(_context);
        _pulse.pa_threaded_mainloop_free(_loop);
    }
    // The callbacks hold a pointer to this object, so it must stay at one address.
    PulseLatency(const PulseLatency&) = delete;
    PulseLatency& operator=(const PulseLatency&) = delete;

    // Call once. The callback is set before connecting so that no state change is missed, and the
    // loop starts last because nothing is dispatched without it. After an error the object is only
    // fit to be destroyed.
    Status Connect() {
        _loop = _pulse.pa_threaded_mainloop_new();
        if (!_loop) return Error{"PulseAudio: no main loop"};
        _context = _pulse.pa_context_new(_pulse.pa_threaded_mainloop_get_api(_loop), "Nuklets latency");
        if (!_context) return Error{"PulseAudio: no context"};
        _pulse.pa_context_set_state_callback(_context, &PulseLatency::OnState, this);
        // NOAUTOSPAWN keeps the library from launching a server just to be asked about latency.
        if (_pulse.pa_context_connect(_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            return Error{std::string("PulseAudio: ") + _pulse.pa_strerror(_pulse.pa_context_errno(_context))};
        if (_pulse.pa_threaded_mainloop_start(_loop) < 0)
            return Error{"PulseAudio: the main loop did not start"};
        std::unique_lock lock(_settleMutex);
        // The predicate is tested before sleeping, so an outcome that arrived before this line is
        // not missed. _state stays UNCONNECTED through the intermediate states, which OnState does
        // not store.
        if (!_settled.wait_for(lock, kConnectWait, [this] { return _state != PA_CONTEXT_UNCONNECTED; }))
            return Error{"PulseAudio: the server did not answer within a second"};
        if (_state != PA_CONTEXT_READY) return Error{"PulseAudio: " + _failure};
        return Status::Success();
    }

    std::optional<double> Latency() const override { return _readings.Median(); }

private:
    // On the main loop's thread, as every callback below.
    static void OnState(pa_context* context, void* self) {
        auto& source = *static_cast<PulseLatency*>(self);
        const pa_context_state_t state = source._pulse.pa_context_get_state(context);
        if (state == PA_CONTEXT_READY) {
            // The first question goes out before Connect is woken, but its answer comes later, so
            // Latency may still be empty right after a successful Connect.
            source.Ask();
        } else if (state != PA_CONTEXT_FAILED && state != PA_CONTEXT_TERMINATED) {
            return;  // still connecting
        }
        const std::lock_guard lock(source._settleMutex);
        if (source._state != PA_CONTEXT_UNCONNECTED) return;  // a later change, after Connect returned
        source._failure = source._pulse.pa_strerror(source._pulse.pa_context_errno(context));
        source._state = state;
        source._settled.notify_all();
    }

    // Sends one query and sets the timer for the next. The query yields null when it cannot be
    // sent, and the timer is set all the same. Dropping the reference to the operation does not
    // cancel it.
    void Ask() {
        if (pa_operation* asked =
                _pulse.pa_context_get_sink_input_info_list(_context, &PulseLatency::OnStream, this))
            _pulse.pa_operation_unref(asked);
        timeval next{};
        _pulse.pa_timeval_add(_pulse.pa_gettimeofday(&next), kAskEvery);
        pa_mainloop_api* api = _pulse.pa_threaded_mainloop_get_api(_loop);
        // One timer event serves for good: it is created on the first call and fires once per
        // setting, so each round must restart it.
        if (_timer)
            api->time_restart(_timer, &next);
        else
            _timer = api->time_new(api, &next, &PulseLatency::OnTimer, this);
    }

    static void OnTimer(pa_mainloop_api*, pa_time_event*, const timeval*, void* self) {
        static_cast<PulseLatency*>(self)->Ask();
    }

    // Each of the server's playback streams in turn; the one this process opened is taken.
    static void OnStream(pa_context*, const pa_sink_input_info* stream, int last, void* self) {
        auto& source = *static_cast<PulseLatency*>(self);
        // A nonzero `last` marks the end of the list or an error, and carries no stream.
        if (last != 0 || !stream) return;
        const char* process =
            source._pulse.pa_proplist_gets(stream->proplist, PA_PROP_APPLICATION_PROCESS_ID);
        // Both times are in microseconds: 20000 queued and 15000 in the sink give 0.035 seconds.
        // If several streams carry this process id, each adds a reading.
        if (process && source._process == process)
            source._readings.Add(static_cast<double>(stream->buffer_usec + stream->sink_usec) / 1e6);
    }

    PulseLibrary _pulse;
    // The process id as decimal text, the form in which the property list holds it.
    std::string _process;
    pa_threaded_mainloop* _loop = nullptr;
    pa_context* _context = nullptr;
    pa_time_event* _timer = nullptr;
    LatencyReadings _readings;
    // Guards _state and _failure, which the loop's thread writes and Connect reads.
    std::mutex _settleMutex;
    std::condition_variable _settled;
    pa_context_state_t _state = PA_CONTEXT_UNCONNECTED;  // READY, FAILED or TERMINATED once settled
    std::string _failure;
};

}  // namespace

Result<std::unique_ptr<OutputLatencySource>> OpenPulseLatency(const std::string& library) {
    auto pulse = LoadPulse(library);
    if (!pulse) return pulse.GetError();
    auto source = std::make_unique<PulseLatency>(pulse.Value());
    // Returning here destroys the source, and its destructor releases whatever Connect had set up.
    if (Status connected = source->Connect(); !connected) return connected.GetError();
    return std::unique_ptr<OutputLatencySource>(std::move(source));
}

}  // namespace engine
