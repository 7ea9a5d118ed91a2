/*
 * Plays one clip at a time as a small state machine: Stopped, Playing, Paused. With a mixer device
 * the voice makes the sound and decides when it ends; in a silent run the same states are driven
 * by the time Advance adds up. The device is reached through the clip, so the voice must be halted
 * before the clip changes.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/mixer_device.h"
#include "engine/core/log.h"
#include "engine/object/attribute_reader.h"
#include "engine/object/world.h"

namespace engine {

Status AudioSource::Configure(AttributeReader& attributes) {
    for (Status status : {attributes.Read("clip", _clipPath), attributes.Read("loop", _loop),
                          attributes.Read("volume", _volume), attributes.Read("playOnStart", _playOnStart)}) {
        if (!status) return status;
    }
    if (_volume < 0.0f || _volume > 1.0f)
        return attributes.ErrorAt("volume", "volume must lie between 0 and 1");
    return Status::Success();
}

void AudioSource::OnCreate() {
    AudioSystem* audio = AudioSystem::Of(GetWorld());
    if (!audio) return;
    // Registered before the clip is loaded, so a source with no clip or a failed one is still
    // known to the audio system.
    audio->Register(*this);
    if (_clipPath.empty()) return;
    auto clip = audio->LoadClip(_clipPath);
    if (!clip) {
        LogError("AudioSource - clip of node '" + GetNode().Name() + "': " + clip.GetError().Describe());
        return;
    }
    _clip = clip.Value();
}

void AudioSource::OnStart() {
    if (_playOnStart) Play();
}

void AudioSource::OnDestroy() {
    Stop();
    if (AudioSystem* audio = AudioSystem::Of(GetWorld())) audio->Unregister(*this);
}

MixerDevice* AudioSource::Device() const {
    return _clip ? _clip->Device() : nullptr;
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    // Setting the clip already in use leaves its playback running.
    if (clip == _clip) return;
    // Must come before the swap: Device() would otherwise ask the new clip, and the old voice
    // could go on.
    Stop();
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    if (MixerDevice* device = Device()) device->SetVolume(_voice, _volume);
}

void AudioSource::Play() {
    Stop();
    if (!_clip) return;
    if (MixerDevice* device = Device()) {
        _voice = device->Play(*_clip->Chunk(), _loop, _volume);
        // A negative channel means no voice was started; Stop has already left the source Stopped.
        if (_voice.channel < 0) return;
    }
    _state = State::Playing;
}

void AudioSource::Stop() {
    if (MixerDevice* device = Device()) device->Halt(_voice);
    _voice = {};
    _state = State::Stopped;
    _time = 0.0;
}

void AudioSource::Pause() {
    if (_state != State::Playing) return;
    if (MixerDevice* device = Device()) device->Pause(_voice);
    _state = State::Paused;
}

void AudioSource::Resume() {
    if (_state != State::Paused) return;
    if (MixerDevice* device = Device()) device->Resume(_voice);
    _state = State::Playing;
}

void AudioSource::Advance(double seconds) {
    if (_state != State::Playing) return;
    _time += seconds;
    // The clip is set here, since Play needs one to reach Playing and SetClip stops before
    // replacing it.
    const double length = _clip->DurationSeconds();
    MixerDevice* device = Device();
    // Without a device a 2 s clip ends once _time reaches 2, unless it loops.
    const bool ended = device ? !device->IsPlaying(_voice) : (!_loop && _time >= length);
    if (ended) {
        _voice = {};
        _state = State::Stopped;
        _time = 0.0;
    } else if (_loop && length > 0.0) {
        // Keeps a loop's time inside the clip: 5.5 s into a 2 s clip becomes 1.5. The length check
        // avoids fmod by zero, which gives NaN.
        _time = std::fmod(_time, length);
    }
}

}  // namespace engine
