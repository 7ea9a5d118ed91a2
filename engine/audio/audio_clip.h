// A sound loaded whole into memory, for effects and short loops played by an AudioSource.
// Named by its resource path ("Sound/backsound/soundFX/btn_on"), so two loads of one path are
// recognisably the same sound. Load it through AudioSystem::LoadClip.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/error.h"

struct Mix_Chunk;

namespace engine {

class MixerDevice;

class AudioClip {
public:
    // Decodes `file` for `device`; without a device only its length is read.
    static Result<std::shared_ptr<const AudioClip>> Decode(std::string name,
                                                           const std::filesystem::path& file,
                                                           std::shared_ptr<MixerDevice> device);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return _name; }
    double DurationSeconds() const { return _seconds; }

    // The decoded samples and their mixer; both null in a silent run.
    Mix_Chunk* Chunk() const { return _chunk; }
    MixerDevice* Device() const { return _device.get(); }

private:
    AudioClip(std::string name, double seconds, std::shared_ptr<MixerDevice> device, Mix_Chunk* chunk);

    std::string _name;
    double _seconds;
    std::shared_ptr<MixerDevice> _device;
    Mix_Chunk* _chunk;
};

}  // namespace engine
