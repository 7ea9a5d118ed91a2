/*
 * Registers the listener with the world's audio system on creation and unregisters it on
 * destruction, doing neither when the world has none. A template volume outside 0 to 1 is an
 * error, while SetVolume clamps, so 1.5 becomes 1.
 */
#include "engine/audio/audio_listener.h"

#include <algorithm>

#include "engine/audio/audio_system.h"
#include "engine/object/attribute_reader.h"

namespace engine {

Status AudioListener::Configure(AttributeReader& attributes) {
    if (Status read = attributes.Read("volume", _volume); !read) return read;
    if (_volume < 0.0f || _volume > 1.0f)
        return attributes.ErrorAt("volume", "volume must lie between 0 and 1");
    return Status::Success();
}

void AudioListener::OnCreate() {
    if (AudioSystem* audio = AudioSystem::Of(GetWorld())) audio->Register(*this);
}

void AudioListener::OnDestroy() {
    if (AudioSystem* audio = AudioSystem::Of(GetWorld())) audio->Unregister(*this);
}

void AudioListener::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace engine
