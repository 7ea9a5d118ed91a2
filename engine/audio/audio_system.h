// The audio of one world: the mixer output (or silence), clip loading, the music player, and the
// per-frame clock of every source and track.
//
// Without an audio device (always in a headless run, often on servers) nothing fails: one warning
// line says so, and everything runs silent. Silent sources and tracks keep their play states, and
// their positions advance with the unscaled frame clock, so game code and tests see the same
// behaviour as with sound.
//
// The runtime creates one per world; components reach it with AudioSystem::Of(GetWorld()).
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/music_player.h"
#include "engine/core/error.h"
#include "engine/host/frame_system.h"
#include "engine/object/world_attached.h"

namespace engine {

class AudioClip;
class AudioListener;
class AudioSource;
class MixerDevice;
class ResourceLoader;
class World;

class AudioSystem final : public FrameSystem, public WorldAttached<AudioSystem> {
public:
    // `silent`: do not look for a device at all (headless runs).
    AudioSystem(World& world, ResourceLoader& resources, bool silent);
    ~AudioSystem() override;

    bool IsSilent() const { return _device == nullptr; }

    // The clip at `resourcePath` (kind Audio), loaded once and cached by the resource loader.
    Result<std::shared_ptr<const AudioClip>> LoadClip(std::string_view resourcePath);

    MusicPlayer& Music() { return _music; }
    float MasterVolume() const { return _masterVolume; }

    // Frame step 1: moves sources and the music on by the frame's unscaled time.
    void PollEvents() override;

private:
    friend class AudioSource;
    friend class AudioListener;
    void Register(AudioSource& source) { _sources.push_back(&source); }
    void Unregister(AudioSource& source) { std::erase(_sources, &source); }
    void Register(AudioListener& listener) { _listeners.push_back(&listener); }
    void Unregister(AudioListener& listener) { std::erase(_listeners, &listener); }
    float ListenedVolume() const;

    World& _world;
    ResourceLoader& _resources;
    std::shared_ptr<MixerDevice> _device;
    MusicPlayer _music;
    std::vector<AudioSource*> _sources;
    std::vector<AudioListener*> _listeners;
    float _masterVolume = 1.0f;
};

}  // namespace engine
