// One pooled effect source of the sound manager: its node (named after its group, and its own
// transform) and the audio source on it. Both are weak, so a source whose node went reads as none.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/object/handle.h"
#include "engine/object/node.h"

namespace Framework::Sound {

struct SoundOBJListItem {
    engine::Handle<engine::Node> SoundOBJ;
    engine::Handle<engine::AudioSource> AudioSrc;
    // The one-shot flag of the last play request.
    bool OneShot = false;
};

}  // namespace Framework::Sound
