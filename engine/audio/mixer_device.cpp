/*
 * Wraps the process's one SDL_mixer output. Open shares a living device or sets up a new one, and
 * the destructor closes it. Each play gets a channel and a fresh ticket, and later calls on that
 * voice act only while the channel still carries the ticket. On the audio thread, OnMixed counts
 * the music frames and notes when each buffer was mixed; HeardMusicPosition combines those atomics
 * with the output latency on the game's thread. CountMusicFrom restarts the count whenever the
 * music starts at a new point.
 */
#include "engine/audio/mixer_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "engine/audio/pulse_latency.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int kFrequency = 44100;
constexpr int kChunkSize = 512;  // 11.6 ms: small, so the music is heard soon after it is mixed
constexpr int kChannels = 32;

// Held weakly, so this static does not keep the mixer open: once the last owner lets go, the next
// Open starts a new one.
std::weak_ptr<MixerDevice>& OpenDevice() {
    static std::weak_ptr<MixerDevice> device;
    return device;
}

// SDL 2 tells no driver's latency; PulseAudio, which SDL's driver of that name plays through, does.
std::unique_ptr<OutputLatencySource> SoundServerLatency() {
    const char* driver = SDL_GetCurrentAudioDriver();
    const std::string_view name = driver ? driver : "none";
    if (name != "pulseaudio") {
        LogInfo("Audio - the " + std::string(name) +
                " driver reports no latency: one mixer buffer stands in");
        return nullptr;
    }
    auto source = OpenPulseLatency();
    if (!source) {
        LogWarning("Audio - PulseAudio's latency is not available (" + source.GetError().Describe() +
                   "): one mixer buffer stands in");
        return nullptr;
    }
    return std::move(source.Value());
}

}  // namespace

// Clamps, then rounds to the nearest step: 0.8 gives 102.4, so 102, and anything above 1 gives
// 128.
int MixerVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

Result<std::shared_ptr<MixerDevice>> MixerDevice::Open() {
    if (auto shared = OpenDevice().lock()) return shared;
    // SDL counts subsystem starts, so this one needs its own quit, both on the failure path below
    // and in the destructor.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return Error{std::string("no audio driver: ") + SDL_GetError()};
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kChunkSize) != 0) {
        Error error{std::string("no audio device: ") + Mix_GetError()};
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return error;
    }
    // Decoders that fail to load only matter for files of their format, which then fail to load.
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    Mix_AllocateChannels(kChannels);
    std::shared_ptr<MixerDevice> device(new MixerDevice());
    // Ticket 0 marks a channel not yet used; real tickets start at 1.
    device->_tickets.assign(kChannels, 0);
    int frequency = 0;
    int channels = 0;
    Uint16 format = 0;
    // The driver may have opened with another format than the one asked for, so sizes come from
    // what it reports. 16-bit stereo at 44100 Hz makes 4 bytes a frame and 176400 a second.
    if (Mix_QuerySpec(&frequency, &format, &channels) != 0) {
        device->_bytesPerFrame = channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
        device->_bytesPerSecond = frequency * device->_bytesPerFrame;
        device->_lastMixSeconds = static_cast<double>(kChunkSize) / frequency;  // until a buffer is mixed
    }
    // Installed after the sizes are set, because the audio thread may call the hook at once and
    // reads them.
    Mix_SetPostMix(&MixerDevice::OnMixed, device.get());
    device->UseLatencySource(SoundServerLatency());
    OpenDevice() = device;
    return device;
}

MixerDevice::~MixerDevice() {
    _latencySource.reset();
    // The hook holds a raw pointer to this object, so it is removed before the members go;
    // channels and music are then halted before the mixer closes.
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Result<Mix_Chunk*> MixerDevice::LoadChunk(const std::filesystem::path& file) {
    Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
    if (!chunk) return Error{std::string("cannot decode sound: ") + Mix_GetError(), file.string()};
    return chunk;
}

// Valid for chunks loaded by this mixer, which converts them to the output format. At 4 bytes a
// frame and 44100 Hz, 352800 bytes last 2 seconds. Without an open mixer the result is 0.
double MixerDevice::ChunkSeconds(const Mix_Chunk& chunk) {
    int frequency = 0;
    int channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0 || frequency == 0) return 0.0;
    const int bytesPerFrame = SDL_AUDIO_BITSIZE(format) / 8 * channels;
    return static_cast<double>(chunk.alen) / bytesPerFrame / frequency;
}

// A voice {3, 40} stops matching once channel 3 is given ticket 73, so a stale handle cannot touch
// the later play. A default voice fails on its channel of -1.
bool MixerDevice::Owns(MixerVoice voice) const {
    return voice.channel >= 0 && static_cast<std::size_t>(voice.channel) < _tickets.size() &&
           _tickets[static_cast<std::size_t>(voice.channel)] == voice.ticket;
}

int MixerDevice::FreeChannel() {
    if (const int free = Mix_GroupAvailable(-1); free >= 0) return free;
    // Every channel is busy: the oldest play gives way, as a pool of sources would.
    const auto oldest = std::min_element(_tickets.begin(), _tickets.end());
    // Tickets only grow, so the smallest belongs to the oldest play and its index is the channel:
    // 40, 38, 41 picks channel 1.
    return static_cast<int>(oldest - _tickets.begin());
}

MixerVoice MixerDevice::Play(Mix_Chunk& chunk, bool loop, float volume) {
    const int channel = FreeChannel();
    // Halted before the volume changes, so a play being displaced is not heard at the new one's
    // volume.
    Mix_HaltChannel(channel);
    Mix_Volume(channel, MixerVolume(volume));
    // A failed start returns the default voice, on which every later call does nothing.
    if (Mix_PlayChannel(channel, &chunk, loop ? -1 : 0) < 0) return {};
    const MixerVoice voice{channel, _nextTicket++};
    _tickets[static_cast<std::size_t>(channel)] = voice.ticket;
    return voice;
}

bool MixerDevice::IsPlaying(MixerVoice voice) const {
    // A finished play keeps its ticket until the channel is reused, so the mixer is asked as well.
    return Owns(voice) && Mix_Playing(voice.channel) != 0;
}

void MixerDevice::Halt(MixerVoice voice) {
    if (Owns(voice)) Mix_HaltChannel(voice.channel);
}

void MixerDevice::Pause(MixerVoice voice) {
    if (Owns(voice)) Mix_Pause(voice.channel);
}

void MixerDevice::Resume(MixerVoice voice) {
    if (Owns(voice)) Mix_Resume(voice.channel);
}

void MixerDevice::SetVolume(MixerVoice voice, float volume) {
    if (Owns(voice)) Mix_Volume(voice.channel, MixerVolume(volume));
}

void MixerDevice::SetMasterVolume(float volume) {
    Mix_MasterVolume(MixerVolume(volume));
}

void MixerDevice::OnMixed(void* device, std::uint8_t* /*stream*/, int bytes) {
    auto& self = *static_cast<MixerDevice*>(device);
    if (self._bytesPerSecond > 0) self._lastMixSeconds = static_cast<double>(bytes) / self._bytesPerSecond;
    // The flag is taken before counting, so this buffer is the first in the new count if the music
    // is playing.
    if (self._musicRestarted.exchange(false)) self._musicFrames = 0;
    // The hook runs with the device locked, which the mixer's own calls take again safely.
    if (self._bytesPerFrame > 0 && Mix_PlayingMusic() && !Mix_PausedMusic())
        self._musicFrames += static_cast<std::uint64_t>(bytes / self._bytesPerFrame);
    self._lastMixCounter = SDL_GetPerformanceCounter();
}

double MixerDevice::OutputLatencySeconds() const {
    // A source may have no reading at the moment; the length of the last buffer then stands in.
    if (_latencySource) {
        if (const auto reported = _latencySource->Latency()) return *reported;
    }
    return _lastMixSeconds;
}

std::string MixerDevice::DescribeOutputLatency() const {
    const bool reported = _latencySource && _latencySource->Latency();
    char text[96];
    std::snprintf(text, sizeof text, "%.1f ms, %s", OutputLatencySeconds() * 1000.0,
                  reported ? "as the sound server reports it" : "one mixer buffer");
    return text;
}

void MixerDevice::CountMusicFrom(double seconds) {
    // The start is stored before the flag is raised. Until the next mix takes the flag,
    // HeardMusicPosition returns nothing rather than adding old frames to the new start.
    _musicStart = seconds;
    _musicRestarted = true;
}

std::optional<double> MixerDevice::HeardMusicPosition() const {
    // The count belongs to the buffer last mixed when no mix came between the two looks at its moment.
    std::uint64_t mixedAt = 0;
    std::uint64_t frames = 0;
    // Tries at most three times, then goes on with the last values read.
    for (int attempt = 0; attempt < 3; ++attempt) {
        mixedAt = _lastMixCounter;
        frames = _musicFrames;
        if (_lastMixCounter == mixedAt) break;
    }
    const double buffer = _lastMixSeconds;
    const double latency = OutputLatencySeconds();
    const int framesPerSecond = _bytesPerFrame > 0 ? _bytesPerSecond / _bytesPerFrame : 0;
    if (mixedAt == 0 || buffer <= 0.0 || framesPerSecond == 0 || _musicRestarted) return std::nullopt;
    const double streamed = _musicStart + static_cast<double>(frames) / framesPerSecond;
    // With 11.0 s streamed, a 0.01 s buffer, 0.03 s latency and 0.004 s since the mix, the result
    // is 10.964 s. The elapsed time is capped at one buffer, so a late mix cannot carry the
    // position further.
    const double since = static_cast<double>(SDL_GetPerformanceCounter() - mixedAt) /
                         static_cast<double>(SDL_GetPerformanceFrequency());
    // The buffer before the one mixed last was handed on whole when this mix began, and is heard
    // the latency after that.
    return streamed - buffer - latency + std::clamp(since, 0.0, buffer);
}

}  // namespace engine
