// Reads a movie file picture by picture (FFmpeg), converting each to RGBA, and hands the sound
// decoded on the way (interleaved signed 16-bit stereo at 44.1 kHz) to a sink.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>

#include "engine/core/error.h"
#include "engine/movie/movie_frame.h"

namespace engine {

class MovieDecoder {
public:
    static constexpr int kSoundFrequency = 44100;
    static constexpr int kSoundChannels = 2;
    using SoundSink = std::function<void(std::span<const std::uint8_t> samples)>;

    // Opens the first video stream of `file`, and its first sound stream when `withSound`.
    static Result<std::unique_ptr<MovieDecoder>> Open(const std::filesystem::path& file, bool withSound);
    ~MovieDecoder();
    MovieDecoder(const MovieDecoder&) = delete;
    MovieDecoder& operator=(const MovieDecoder&) = delete;

    int Width() const;
    int Height() const;
    // The length the file states; 0 when it states none.
    double DurationSeconds() const;
    bool HasSound() const;

    // The next picture into `frame` (its pixels stay valid until the next call); false at the
    // end of the movie. Sound met before that picture goes to `sink` first.
    Result<bool> NextFrame(MovieFrame& frame, const SoundSink& sink);

private:
    struct State;
    explicit MovieDecoder(std::unique_ptr<State> state);
    std::unique_ptr<State> _state;
};

}  // namespace engine
