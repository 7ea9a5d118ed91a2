#include "engine/audio/mixer_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

namespace engine {
namespace {

constexpr int kFrequency = 44100;
constexpr int kChunkSize = 1024;
constexpr int kChannels = 32;

std::weak_ptr<MixerDevice>& OpenDevice() {
    static std::weak_ptr<MixerDevice> device;
    return device;
}

}  // namespace

int MixerVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

Result<std::shared_ptr<MixerDevice>> MixerDevice::Open() {
    if (auto shared = OpenDevice().lock()) return shared;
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
    device->_tickets.assign(kChannels, 0);
    OpenDevice() = device;
    return device;
}

MixerDevice::~MixerDevice() {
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

double MixerDevice::ChunkSeconds(const Mix_Chunk& chunk) {
    int frequency = 0;
    int channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0 || frequency == 0) return 0.0;
    const int bytesPerFrame = SDL_AUDIO_BITSIZE(format) / 8 * channels;
    return static_cast<double>(chunk.alen) / bytesPerFrame / frequency;
}

bool MixerDevice::Owns(MixerVoice voice) const {
    return voice.channel >= 0 && static_cast<std::size_t>(voice.channel) < _tickets.size() &&
           _tickets[static_cast<std::size_t>(voice.channel)] == voice.ticket;
}

int MixerDevice::FreeChannel() {
    if (const int free = Mix_GroupAvailable(-1); free >= 0) return free;
    // Every channel is busy: the oldest play gives way, as a pool of sources would.
    const auto oldest = std::min_element(_tickets.begin(), _tickets.end());
    return static_cast<int>(oldest - _tickets.begin());
}

MixerVoice MixerDevice::Play(Mix_Chunk& chunk, bool loop, float volume) {
    const int channel = FreeChannel();
    Mix_HaltChannel(channel);
    Mix_Volume(channel, MixerVolume(volume));
    if (Mix_PlayChannel(channel, &chunk, loop ? -1 : 0) < 0) return {};
    const MixerVoice voice{channel, _nextTicket++};
    _tickets[static_cast<std::size_t>(channel)] = voice.ticket;
    return voice;
}

bool MixerDevice::IsPlaying(MixerVoice voice) const {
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

}  // namespace engine
