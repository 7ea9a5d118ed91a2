#include "engine/audio/audio_probe.h"

extern "C" {
#include <libavformat/avformat.h>
}

#include <memory>

namespace engine {
namespace {

struct InputCloser {
    void operator()(AVFormatContext* context) const { avformat_close_input(&context); }
};

std::string Describe(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

}  // namespace

Result<double> ProbeAudioSeconds(const std::filesystem::path& file) {
    AVFormatContext* opened = nullptr;
    if (const int code = avformat_open_input(&opened, file.string().c_str(), nullptr, nullptr); code < 0) {
        return Error{"cannot open sound: " + Describe(code), file.string()};
    }
    std::unique_ptr<AVFormatContext, InputCloser> input(opened);
    if (const int code = avformat_find_stream_info(input.get(), nullptr); code < 0) {
        return Error{"cannot read sound: " + Describe(code), file.string()};
    }
    const int index = av_find_best_stream(input.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (index < 0) return Error{"no audio stream", file.string()};
    const AVStream& stream = *input->streams[index];
    if (stream.duration != AV_NOPTS_VALUE)
        return static_cast<double>(stream.duration) * av_q2d(stream.time_base);
    if (input->duration != AV_NOPTS_VALUE) return static_cast<double>(input->duration) / AV_TIME_BASE;
    return Error{"sound of unknown length", file.string()};
}

}  // namespace engine
