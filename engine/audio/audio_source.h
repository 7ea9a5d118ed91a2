// Plays one AudioClip at a time on a mixer channel: looping or once, at a volume, with play,
// stop, pause and resume. Sources play whether or not their node is active; a source whose
// component goes stops sounding.
//
// Template settings (all optional):
//   <AudioSource clip="Sound/backsound/Main" loop="true" volume="0.8" playOnStart="true"/>
//
// When every mixer channel is busy, a new play takes the channel of the oldest play, which then
// reads as stopped. Without an audio device the source keeps its states and time by the frame
// clock (see AudioSystem).
#pragma once

#include <memory>
#include <string>

#include "engine/audio/mixer_voice.h"
#include "engine/object/component.h"

namespace engine {

class AudioClip;
class MixerDevice;

class AudioSource final : public Component {
public:
    static constexpr std::string_view kTypeName = "Engine.Audio.AudioSource";
    std::string_view TypeName() const override { return kTypeName; }

    Status Configure(AttributeReader& attributes) override;
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }
    // A new clip stops the one playing.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    float Volume() const { return _volume; }
    void SetVolume(float volume);

    // From the beginning of the clip; nothing without a clip.
    void Play();
    void Stop();
    void Pause();
    void Resume();
    bool IsPlaying() const { return _state == State::Playing; }
    bool IsPaused() const { return _state == State::Paused; }
    // Seconds into the clip.
    double Time() const { return _time; }

    // Moves the play on by unscaled frame seconds; the audio system calls it each frame.
    void Advance(double seconds);

private:
    enum class State { Stopped, Playing, Paused };
    MixerDevice* Device() const;

    std::shared_ptr<const AudioClip> _clip;
    std::string _clipPath;  // from the template, loaded when the component is created
    bool _loop = false;
    float _volume = 1.0f;
    bool _playOnStart = false;
    State _state = State::Stopped;
    double _time = 0.0;
    MixerVoice _voice;
};

}  // namespace engine
