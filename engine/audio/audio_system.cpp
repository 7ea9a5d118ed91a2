/*
 * Runs one world's sound. The constructor opens the output, or settles for none, and hands that
 * same device to the music player; clips are decoded for it too. Each PollEvents moves the
 * registered sources and then the music on by unscaled time, and passes the listeners' volume to
 * the mixer.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer_device.h"
#include "engine/core/log.h"
#include "engine/object/world.h"
#include "engine/resources/resource_loader.h"

namespace engine {
namespace {

std::shared_ptr<MixerDevice> OpenOutput(bool silent) {
    if (silent) {
        LogWarning("Audio - headless run without an audio device: sound is silent");
        return nullptr;
    }
    auto device = MixerDevice::Open();
    if (!device) {
        LogWarning("Audio - " + device.GetError().Describe() + "; sound is silent");
        return nullptr;
    }
    return device.Value();
}

}  // namespace

// The device has to be initialised before the music player, which copies the pointer; the member
// order in the class ensures that.
AudioSystem::AudioSystem(World& world, ResourceLoader& resources, bool silent)
    : WorldAttached(world),
      _world(world),
      _resources(resources),
      _device(OpenOutput(silent)),
      _music(resources, _device) {}

AudioSystem::~AudioSystem() = default;

Result<std::shared_ptr<const AudioClip>> AudioSystem::LoadClip(std::string_view resourcePath) {
    const std::string name(resourcePath);
    return _resources.Load<AudioClip>(
        resourcePath, ResourceKind::Audio,
        [&](const std::filesystem::path& file) { return AudioClip::Decode(name, file, _device); });
}

// The loudest active listener wins: 0.3 and 0.7 give 0.7. Starting at -1 tells no active listener,
// which means full volume, from one set to 0, which mutes.
float AudioSystem::ListenedVolume() const {
    float loudest = -1.0f;
    for (const AudioListener* listener : _listeners) {
        if (listener->IsActiveAndEnabled()) loudest = std::max(loudest, listener->Volume());
    }
    return loudest < 0.0f ? 1.0f : loudest;
}

void AudioSystem::PollEvents() {
    const double seconds = _world.Time().UnscaledDeltaTime();
    for (AudioSource* source : _sources) source->Advance(seconds);
    _music.Advance(seconds);
    // The mixer is called only when the volume has changed since the last frame.
    if (const float volume = ListenedVolume(); volume != _masterVolume) {
        _masterVolume = volume;
        if (_device) _device->SetMasterVolume(volume);
    }
}

}  // namespace engine
