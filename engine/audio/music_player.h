// The native music player: songs streamed from their files on SDL_mixer's one music stream,
// addressed by track ids. Only one track sounds at a time; playing a track stops the one before.
//
//   MusicPlayer& music = AudioSystem::Of(world)->Music();
//   auto track = music.Load("Sound/song_01");      // an id, or why the file did not load
//   music.Play(track.Value());  ...  music.Pause(id);  music.Resume(id);  music.Release(id);
//
// Every call on an unknown id (never loaded, or released) does nothing and returns false or 0.
// In a silent run (no audio device) tracks keep the same states, and their positions advance
// with the frame clock, so a game and its tests behave the same with or without sound.
//
// HeardPosition is the song as it reaches the speakers, a clock that advances with the frames and
// follows the device's own (see music_clock.h): what a game keeps its beat on.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/music_clock.h"
#include "engine/core/error.h"

struct _Mix_Music;

namespace engine {

class MixerDevice;
class ResourceLoader;

class MusicPlayer {
public:
    using TrackId = int;  // ids start at 1 and are never reused

    MusicPlayer(ResourceLoader& resources, std::shared_ptr<MixerDevice> device);
    ~MusicPlayer();
    MusicPlayer(const MusicPlayer&) = delete;
    MusicPlayer& operator=(const MusicPlayer&) = delete;

    // Opens the sound file at `resourcePath` (kind Audio: .ogg, .wav or .mp3) as a new track.
    Result<TrackId> Load(std::string_view resourcePath);
    // Starts the track `fromSeconds` into it (0: its beginning), looping or once. A caller that
    // comes a little late for a beat it must hit starts that much into the song. Where the
    // decoder seeks no finer (SDL_mixer's WAV: whole seconds) the song starts where it can, said
    // in the log, and the heard clock with it.
    bool Play(TrackId id, bool loop = false, double fromSeconds = 0.0);
    bool Pause(TrackId id);
    bool Resume(TrackId id);
    bool Stop(TrackId id);
    // Stops the track and frees it; the id is unknown afterwards.
    bool Release(TrackId id);

    bool IsLoaded(TrackId id) const { return _tracks.contains(id); }
    bool IsPlaying(TrackId id) const;
    bool IsPaused(TrackId id) const;
    // Seconds from the start of the track as the decoder stands; 0 for an unknown id.
    double Position(TrackId id) const;
    // Seconds from the start of the track as the player hears it: the current track's heard clock
    // (which starts the output latency before its start point); Position for any other track.
    double HeardPosition(TrackId id) const;
    // How long the music takes to reach the speakers (0 in a silent run).
    double OutputLatency() const;
    // Whether HeardPosition follows an audio device's clock: a device plays the music and the
    // frames run on real time. On a fixed frame clock the device's time has nothing to do with
    // the frames', and the heard clock runs on the frames alone.
    bool HearsDevice() const { return _device && _followDevice; }
    void FollowDevice(bool follow) { _followDevice = follow; }
    double Duration(TrackId id) const;
    std::size_t TrackCount() const { return _tracks.size(); }

    // Advances the playing track by a frame's unscaled seconds; the audio system calls it.
    void Advance(double seconds);

private:
    enum class State { Stopped, Playing, Paused };
    struct Track {
        std::string path;
        double seconds = 0.0;
        _Mix_Music* music = nullptr;  // null in a silent run
        State state = State::Stopped;
        double position = 0.0;
        bool loop = false;
    };
    // Starts the music stream as near `start` seconds into `music` as its decoder goes, counting
    // the mixed frames from there; where it started, or none when it did not.
    std::optional<double> StartStream(_Mix_Music& music, bool loop, double start);
    Track* Find(TrackId id);
    const Track* Find(TrackId id) const;
    void Free(Track& track);

    ResourceLoader& _resources;
    std::shared_ptr<MixerDevice> _device;
    std::map<TrackId, Track> _tracks;
    TrackId _nextId = 1;
    TrackId _current = 0;  // the track that holds the music stream
    MusicClock _heard;     // of the current track
    bool _followDevice = true;
};

}  // namespace engine
