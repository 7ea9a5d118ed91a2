/*
 * Registers the audio component types one after the other; the first failure is returned and ends
 * the registration.
 */
#include "engine/audio/audio_types.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/object/type_registry.h"

namespace engine {

Status RegisterAudioTypes(TypeRegistry& types) {
    if (Status status = types.Register<AudioSource>(); !status) return status;
    return types.Register<AudioListener>();
}

}  // namespace engine
