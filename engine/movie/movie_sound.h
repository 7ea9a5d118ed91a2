// The sound of a movie, queued on its own SDL audio output as it is decoded. Engine-internal.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

namespace engine {

class MovieSound {
public:
    // An output in the decoder's format, or null when there is no audio device.
    static std::unique_ptr<MovieSound> Open();
    ~MovieSound();
    MovieSound(const MovieSound&) = delete;
    MovieSound& operator=(const MovieSound&) = delete;

    void Queue(std::span<const std::uint8_t> samples);
    // Seconds of queued sound not yet played.
    double Pending() const;

private:
    explicit MovieSound(std::uint32_t device) : _device(device) {}
    std::uint32_t _device;
};

}  // namespace engine
