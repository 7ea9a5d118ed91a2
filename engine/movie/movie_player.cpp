/*
 * Plays a movie on the calling thread: it resolves the path, opens the decoder, then takes one
 * picture after another, waits until each is due and presents it. Sound reaches the device through
 * the sink while the decoder looks for pictures. Pictures are timed by a steady clock, not by the
 * sound. MovieCancelRequested is a ready-made cancel test that takes presses from SDL's queue.
 */
#include "engine/movie/movie_player.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/movie/movie_decoder.h"
#include "engine/movie/movie_sound.h"
#include "engine/resources/resource_loader.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

// Waits are cut into slices so that a touch ends the movie within a few milliseconds.
constexpr double kWaitSlice = 0.005;
// The sound may still be playing after the last picture; it is given this long to finish.
constexpr double kSoundTailLimit = 1.0;

bool Cancelled(const MovieOptions& options) {
    return options.cancel && options.cancel();
}

// Waits until `seconds` after `start`, or a cancel; false when cancelled.
bool WaitUntil(Clock::time_point start, double seconds, const MovieOptions& options) {
    while (true) {
        if (Cancelled(options)) return false;
        // Computed afresh for each slice, so oversleeping does not add up. With 12 ms left it
        // sleeps about 5, 5 and 2 ms. A picture already late returns at once, after one cancel
        // test.
        const double left = seconds - std::chrono::duration<double>(Clock::now() - start).count();
        if (left <= 0.0) return true;
        std::this_thread::sleep_for(std::chrono::duration<double>(std::min(left, kWaitSlice)));
    }
}

}  // namespace

Result<MovieReport> PlayFullScreenMovie(ResourceLoader& resources, std::string_view resourcePath,
                                        const MovieOptions& options) {
    auto file = resources.Resolve(resourcePath, ResourceKind::Movie);
    if (!file) return file.GetError();
    // Without real time the decoder is not even asked to open the sound stream.
    const bool withSound = options.sound && options.realTime;
    auto opened = MovieDecoder::Open(file.Value(), withSound);
    if (!opened) return opened.GetError();
    MovieDecoder& decoder = *opened.Value();
    std::unique_ptr<MovieSound> sound = withSound && decoder.HasSound() ? MovieSound::Open() : nullptr;
    // Samples are discarded when there is no MovieSound.
    const MovieDecoder::SoundSink sink = [&](std::span<const std::uint8_t> samples) {
        if (sound) sound->Queue(samples);
    };

    MovieReport report{decoder.Width(), decoder.Height(), 0, decoder.DurationSeconds()};
    if (options.screen) options.screen->BeginMovie(report.width, report.height);
    // Started after BeginMovie, so the time that takes does not make the first pictures late.
    const Clock::time_point start = Clock::now();
    MovieFrame frame;
    Status status;
    while (!report.cancelled) {
        auto next = decoder.NextFrame(frame, sink);
        if (!next) {
            // Kept instead of returned, so that EndMovie still runs after a decoding error.
            status = next.GetError();
            break;
        }
        if (!next.Value()) break;
        // A cancel during the wait leaves this picture unshown and uncounted.
        if (options.realTime && !WaitUntil(start, frame.seconds, options)) report.cancelled = true;
        if (report.cancelled) break;
        if (options.screen) options.screen->PresentFrame(frame);
        ++report.frames;
        report.lastFrameSeconds = frame.seconds;
        report.cancelled = Cancelled(options);
    }
    if (options.realTime && !report.cancelled) {
        // The last picture stays up for its time, and the sound may run a little longer.
        const double now = std::chrono::duration<double>(Clock::now() - start).count();
        const double soundLeft = sound ? std::min(sound->Pending(), kSoundTailLimit) : 0.0;
        // The later of the two ends counts: with a length of 10 s, now at 9.96 and 0.3 s of sound
        // pending, it waits until 10.26.
        report.cancelled = !WaitUntil(start, std::max(report.durationSeconds, now + soundLeft), options);
    }
    if (options.screen) options.screen->EndMovie();
    if (!status) return status.GetError();
    return report;
}

bool MovieCancelRequested() {
    if (!SDL_WasInit(SDL_INIT_EVENTS)) return false;
    SDL_PumpEvents();
    if (SDL_HasEvent(SDL_QUIT)) return true;
    SDL_Event events[16];
    bool pressed = false;
    // Each range covers a single event type, so other events stay queued. The loop goes on after
    // the first hit to remove all waiting presses; one left behind would count again at the next
    // call.
    for (const auto& [first, last] :
         {std::pair{SDL_KEYDOWN, SDL_KEYDOWN}, std::pair{SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONDOWN},
          std::pair{SDL_FINGERDOWN, SDL_FINGERDOWN}}) {
        while (SDL_PeepEvents(events, 16, SDL_GETEVENT, first, last) > 0) pressed = true;
    }
    return pressed;
}

}  // namespace engine
