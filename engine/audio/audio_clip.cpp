/*
 * Builds a clip either from samples decoded by the mixer or, without a device, from the probed
 * length alone. The clip owns its chunk and shares the device.
 */
#include "engine/audio/audio_clip.h"

#include <SDL_mixer.h>

#include "engine/audio/audio_probe.h"
#include "engine/audio/mixer_device.h"

namespace engine {

AudioClip::AudioClip(std::string name, double seconds, std::shared_ptr<MixerDevice> device, Mix_Chunk* chunk)
    : _name(std::move(name)), _seconds(seconds), _device(std::move(device)), _chunk(chunk) {}

AudioClip::~AudioClip() {
    // Members are destroyed after this body, so the clip still holds the mixer while the chunk is
    // freed.
    if (_chunk) Mix_FreeChunk(_chunk);
}

Result<std::shared_ptr<const AudioClip>> AudioClip::Decode(std::string name,
                                                           const std::filesystem::path& file,
                                                           std::shared_ptr<MixerDevice> device) {
    if (!device) {
        auto seconds = ProbeAudioSeconds(file);
        if (!seconds) return seconds.GetError();
        return std::shared_ptr<const AudioClip>(
            new AudioClip(std::move(name), seconds.Value(), nullptr, nullptr));
    }
    auto chunk = device->LoadChunk(file);
    if (!chunk) return chunk.GetError();
    const double seconds = MixerDevice::ChunkSeconds(*chunk.Value());
    // The constructor is private, which rules out std::make_shared. The device is moved only now,
    // after its last use.
    return std::shared_ptr<const AudioClip>(
        new AudioClip(std::move(name), seconds, std::move(device), chunk.Value()));
}

}  // namespace engine
