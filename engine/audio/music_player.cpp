/*
 * Keeps a table of songs, of which the current one may hold the mixer's single music stream. Load
 * opens a song, or only measures its length without a device; Play makes it current, starts the
 * stream and resets the heard clock. Advance, called each frame, moves the playing track and the
 * heard clock on and notices the end. Position prefers the decoder's own answer, while
 * HeardPosition reads the smoothed clock.
 */
#include "engine/audio/music_player.h"

#include <SDL_mixer.h>

#include <cmath>
#include <cstdio>

#include "engine/audio/audio_probe.h"
#include "engine/audio/mixer_device.h"
#include "engine/core/log.h"
#include "engine/resources/resource_loader.h"

namespace engine {
namespace {

// A decoder that reports standing further than this from the point asked for is sought again.
constexpr double kStartTolerance = 0.001;

}  // namespace

MusicPlayer::MusicPlayer(ResourceLoader& resources, std::shared_ptr<MixerDevice> device)
    : _resources(resources), _device(std::move(device)) {}

// Songs are freed here, while the device member still keeps the mixer open.
MusicPlayer::~MusicPlayer() {
    for (auto& [id, track] : _tracks) Free(track);
}

MusicPlayer::Track* MusicPlayer::Find(TrackId id) {
    auto it = _tracks.find(id);
    return it == _tracks.end() ? nullptr : &it->second;
}

const MusicPlayer::Track* MusicPlayer::Find(TrackId id) const {
    auto it = _tracks.find(id);
    return it == _tracks.end() ? nullptr : &it->second;
}

Result<MusicPlayer::TrackId> MusicPlayer::Load(std::string_view resourcePath) {
    auto file = _resources.Resolve(resourcePath, ResourceKind::Audio);
    if (!file) return file.GetError();
    Track track{.path = std::string(resourcePath)};
    if (_device) {
        track.music = Mix_LoadMUS(file.Value().string().c_str());
        if (!track.music)
            return Error{std::string("cannot open song: ") + Mix_GetError(), file.Value().string()};
        track.seconds = Mix_MusicDuration(track.music);
    } else {
        // Without a stream to report its end, Advance needs this length to stop or wrap the track.
        auto seconds = ProbeAudioSeconds(file.Value());
        if (!seconds) return seconds.GetError();
        track.seconds = seconds.Value();
    }
    // An id is used up only after loading succeeds, so a failed load leaves no track behind.
    const TrackId id = _nextId++;
    _tracks.emplace(id, std::move(track));
    return id;
}

bool MusicPlayer::Play(TrackId id, bool loop, double fromSeconds) {
    Track* track = Find(id);
    if (!track) return false;
    // Only the state changes here; starting the new song below takes the stream over from the old
    // one.
    if (Track* previous = Find(_current); previous && previous != track) previous->state = State::Stopped;
    const double asked = fromSeconds > 0.0 ? fromSeconds : 0.0;
    double start = asked;
    if (track->music) {
        const std::optional<double> started = StartStream(*track->music, loop, asked);
        if (!started) return false;
        start = *started;
    }
    _current = id;
    track->state = State::Playing;
    track->position = start;
    track->loop = loop;
    // What is mixed now is heard later, so the clock starts behind: from 0 with 0.03 s latency it
    // reads -0.03.
    _heard.Reset(start - OutputLatency());
    if (!_device) return true;
    // A WAV asked for 1.5 s may start at 1.0 s; the difference of 0.5 s is then logged.
    if (std::fabs(start - asked) > kStartTolerance) {
        char text[128];
        std::snprintf(text, sizeof text, " starts %.3f s into it, not at %.3f s: its decoder seeks no finer",
                      start, asked);
        LogInfo("Audio - " + track->path + text);
    }
    LogInfo("Audio - " + track->path + " plays with an output latency of " +
            _device->DescribeOutputLatency());
    return true;
}

std::optional<double> MusicPlayer::StartStream(_Mix_Music& music, bool loop, double start) {
    // A fade of 0 ms is a plain start, used because this call takes a start position; -1 loops
    // without end.
    if (Mix_FadeInMusicPos(&music, loop ? -1 : 0, 0, start) != 0) return std::nullopt;
    // Not every decoder starts where it is asked to (SDL_mixer's WAV seeks to whole seconds), and
    // a mix may already have taken a buffer. Paused, a decoder standing elsewhere is sought again,
    // and the count of mixed frames restarts from where it then says it stands: the count is of
    // the buffers that carry the song from there on.
    Mix_PauseMusic();
    // A negative answer means the decoder cannot tell its position, and the asked start is then
    // taken as true.
    const auto standsElsewhere = [&](double decoded) {
        return decoded >= 0.0 && std::fabs(decoded - start) > kStartTolerance;
    };
    double from = start;
    if (const double decoded = Mix_GetMusicPosition(&music); standsElsewhere(decoded)) {
        // If the seek fails, the earlier reading stands.
        const double sought = Mix_SetMusicPosition(start) == 0 ? Mix_GetMusicPosition(&music) : decoded;
        if (standsElsewhere(sought)) from = sought;
    }
    // Done while the stream is still paused, so no buffer of the song is counted before the
    // restart.
    _device->CountMusicFrom(from);
    Mix_ResumeMusic();
    return from;
}

bool MusicPlayer::Pause(TrackId id) {
    Track* track = Find(id);
    if (!track || track->state != State::Playing) return false;
    if (track->music) Mix_PauseMusic();
    track->state = State::Paused;
    return true;
}

bool MusicPlayer::Resume(TrackId id) {
    Track* track = Find(id);
    if (!track || track->state != State::Paused) return false;
    if (track->music) Mix_ResumeMusic();
    track->state = State::Playing;
    return true;
}

bool MusicPlayer::Stop(TrackId id) {
    Track* track = Find(id);
    if (!track) return false;
    // Other tracks do not hold the stream, and halting for them would silence the current song.
    if (track->music && _current == id && track->state != State::Stopped) Mix_HaltMusic();
    track->state = State::Stopped;
    return true;
}

bool MusicPlayer::Release(TrackId id) {
    Track* track = Find(id);
    if (!track) return false;
    Free(*track);
    _tracks.erase(id);
    // 0 is no track's id, so Find returns null and Advance does nothing until the next Play.
    if (_current == id) _current = 0;
    return true;
}

void MusicPlayer::Free(Track& track) {
    if (!track.music) return;
    // Freeing the music that holds the stream halts it first.
    Mix_FreeMusic(track.music);
    track.music = nullptr;
}

bool MusicPlayer::IsPlaying(TrackId id) const {
    const Track* track = Find(id);
    return track && track->state == State::Playing;
}

bool MusicPlayer::IsPaused(TrackId id) const {
    const Track* track = Find(id);
    return track && track->state == State::Paused;
}

double MusicPlayer::Position(TrackId id) const {
    const Track* track = Find(id);
    if (!track) return 0.0;
    // The stream knows best where it is; the frame clock stands in where it cannot tell.
    if (track->music && _current == id && track->state != State::Stopped) {
        if (const double streamed = Mix_GetMusicPosition(track->music); streamed >= 0.0) return streamed;
    }
    return track->position;
}

double MusicPlayer::HeardPosition(TrackId id) const {
    const Track* track = Find(id);
    // A stopped track falls through to Position, so after the song ends this gives its full
    // length.
    if (track && _current == id && track->state != State::Stopped) return _heard.Position();
    return Position(id);
}

double MusicPlayer::OutputLatency() const {
    return _device ? _device->OutputLatencySeconds() : 0.0;
}

double MusicPlayer::Duration(TrackId id) const {
    const Track* track = Find(id);
    return track ? track->seconds : 0.0;
}

void MusicPlayer::Advance(double seconds) {
    Track* track = Find(_current);
    // Paused tracks stay where they are, and so does the heard clock.
    if (!track || track->state != State::Playing) return;
    track->position += seconds;
    // With no stream, or when not following the device, the heard clock gets no measurement and
    // runs on frame time alone.
    _heard.Advance(seconds, track->music && _followDevice ? _device->HeardMusicPosition() : std::nullopt);
    const bool streamEnded = track->music && !Mix_PlayingMusic();
    const bool clockEnded = !track->music && track->position >= track->seconds;
    // Only silent tracks wrap here, since the mixer loops a stream itself. The remainder keeps the
    // overshoot: a 10 s loop at 10.02 s goes on from 0.02 s. A track of length 0 cannot wrap and
    // stops below.
    if (track->loop && clockEnded && track->seconds > 0.0) {
        track->position = std::fmod(track->position, track->seconds);
    } else if (streamEnded || clockEnded) {
        track->state = State::Stopped;
        track->position = track->seconds;
    }
}

}  // namespace engine
