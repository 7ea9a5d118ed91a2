/*
 * Finds a sound's length, first from a PCM WAV header and otherwise through FFmpeg, whose library
 * may fail to load. Failures come back as errors naming the file.
 */
#include "engine/audio/audio_probe.h"

#include <memory>

#include "engine/audio/wav_length.h"
#include "engine/movie/ffmpeg_library.h"

namespace engine {

Result<double> ProbeAudioSeconds(const std::filesystem::path& file) {
    if (const std::optional<double> seconds = PcmWavSeconds(file)) return *seconds;
    return ProbeAudioSecondsWithFfmpeg(file);
}

Result<double> ProbeAudioSecondsWithFfmpeg(const std::filesystem::path& file) {
    auto loaded = Ffmpeg();
    if (!loaded) return Error{"cannot read sound lengths: " + loaded.GetError().message, file.string()};
    const FfmpegLibrary& ff = *loaded.Value();
    AVFormatContext* opened = nullptr;
    if (const int code = ff.avformat_open_input(&opened, file.string().c_str(), nullptr, nullptr); code < 0) {
        return Error{"cannot open sound: " + DescribeFfmpegError(code), file.string()};
    }
    // Takes ownership only after a successful open; avformat_open_input frees the context itself
    // when it fails. From here each return closes the input.
    std::unique_ptr<AVFormatContext, FfmpegInputCloser> input(opened);
    if (const int code = ff.avformat_find_stream_info(input.get(), nullptr); code < 0) {
        return Error{"cannot read sound: " + DescribeFfmpegError(code), file.string()};
    }
    const int index = ff.av_find_best_stream(input.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (index < 0) return Error{"no audio stream", file.string()};
    const AVStream& stream = *input->streams[index];
    // Stream durations count in time_base units: 441000 at 1/44100 is 10 seconds.
    if (stream.duration != AV_NOPTS_VALUE)
        return static_cast<double>(stream.duration) * av_q2d(stream.time_base);
    // The container's duration is the fallback, in units of 1/AV_TIME_BASE seconds: 3500000 gives
    // 3.5.
    if (input->duration != AV_NOPTS_VALUE) return static_cast<double>(input->duration) / AV_TIME_BASE;
    return Error{"sound of unknown length", file.string()};
}

}  // namespace engine
