/*
 * Plays decoded movie sound through an SDL device that is fed by queueing. Open starts the device,
 * Queue appends raw bytes to it, and Pending turns the bytes still queued into seconds. SDL counts
 * subsystem starts, so the one in Open is paired with one quit, either on failure or in the
 * destructor.
 */
#include "engine/movie/movie_sound.h"

#include <SDL.h>

#include "engine/movie/movie_decoder.h"

namespace engine {

std::unique_ptr<MovieSound> MovieSound::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    SDL_AudioSpec wanted{};
    wanted.freq = MovieDecoder::kSoundFrequency;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = MovieDecoder::kSoundChannels;
    wanted.samples = 1024;
    // The null callback is what allows SDL_QueueAudio on this device.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    SDL_PauseAudioDevice(device, 0);
    return std::unique_ptr<MovieSound>(new MovieSound(device));
}

MovieSound::~MovieSound() {
    SDL_CloseAudioDevice(_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MovieSound::Queue(std::span<const std::uint8_t> samples) {
    SDL_QueueAudio(_device, samples.data(), static_cast<Uint32>(samples.size()));
}

double MovieSound::Pending() const {
    // The 2.0 is the two bytes of a 16-bit sample.
    constexpr double kBytesPerSecond = MovieDecoder::kSoundFrequency * MovieDecoder::kSoundChannels * 2.0;
    return SDL_GetQueuedAudioSize(_device) / kBytesPerSecond;
}

}  // namespace engine
