// The ears of the scene. This is a 2D game: every source is heard at its own volume wherever it
// is; a listener sets the master volume. While at least one listener is enabled on an active
// node, the master volume is the loudest of their volumes; with none, it is full.
//
// Template settings: <AudioListener volume="1"/>
#pragma once

#include "engine/object/component.h"

namespace engine {

class AudioListener final : public Component {
public:
    static constexpr std::string_view kTypeName = "Engine.Audio.AudioListener";
    std::string_view TypeName() const override { return kTypeName; }

    Status Configure(AttributeReader& attributes) override;
    void OnCreate() override;
    void OnDestroy() override;

    float Volume() const { return _volume; }
    void SetVolume(float volume);

private:
    float _volume = 1.0f;
};

}  // namespace engine
