/*
 * Decodes a movie by alternating between two steps: NextFrame asks the video decoder for a
 * picture, and when the decoder wants more input, Feed reads one packet from the file and passes
 * it on. Sound packets are decoded, resampled and sent to the sink inside Feed, so sound comes out
 * as a side effect of looking for the next picture. All FFmpeg objects live in State, which may be
 * created only after Ffmpeg() has succeeded. The picture and sound buffers there are reused, so
 * what a caller receives is overwritten later.
 */
#include "engine/movie/movie_decoder.h"

#include <vector>

#include "engine/movie/ffmpeg_library.h"

namespace engine {
namespace {

struct CodecFreer {
    void operator()(AVCodecContext* context) const { LoadedFfmpeg().avcodec_free_context(&context); }
};
struct FrameFreer {
    void operator()(AVFrame* frame) const { LoadedFfmpeg().av_frame_free(&frame); }
};
struct PacketFreer {
    void operator()(AVPacket* packet) const { LoadedFfmpeg().av_packet_free(&packet); }
};
struct ScalerFreer {
    void operator()(SwsContext* scaler) const { LoadedFfmpeg().sws_freeContext(scaler); }
};
struct ResamplerFreer {
    void operator()(SwrContext* resampler) const { LoadedFfmpeg().swr_free(&resampler); }
};

using CodecPointer = std::unique_ptr<AVCodecContext, CodecFreer>;

// The stream's parameters must be copied into the context before avcodec_open2, because decoders
// read the picture size and setup data from it. The owning pointer frees the context on each early
// return.
Result<CodecPointer> OpenCodec(const FfmpegLibrary& ff, const AVStream& stream, const std::string& file) {
    const AVCodec* codec = ff.avcodec_find_decoder(stream.codecpar->codec_id);
    if (!codec)
        return Error{"no decoder for the movie's " +
                         std::string(ff.av_get_media_type_string(stream.codecpar->codec_type)),
                     file};
    CodecPointer context(ff.avcodec_alloc_context3(codec));
    if (!context) return Error{"out of memory opening a decoder", file};
    if (const int code = ff.avcodec_parameters_to_context(context.get(), stream.codecpar); code < 0) {
        return Error{"bad stream parameters: " + DescribeFfmpegError(code), file};
    }
    if (const int code = ff.avcodec_open2(context.get(), codec, nullptr); code < 0) {
        return Error{"cannot open decoder: " + DescribeFfmpegError(code), file};
    }
    return context;
}

}  // namespace

struct MovieDecoder::State {
    // Declared first because the initialisers of `frame` and `packet` call through it.
    const FfmpegLibrary& ff = LoadedFfmpeg();
    std::string file;
    std::unique_ptr<AVFormatContext, FfmpegInputCloser> input;
    CodecPointer video;
    CodecPointer sound;
    int videoStream = -1;
    int soundStream = -1;
    std::unique_ptr<AVFrame, FrameFreer> frame{ff.av_frame_alloc()};
    std::unique_ptr<AVPacket, PacketFreer> packet{ff.av_packet_alloc()};
    std::unique_ptr<SwsContext, ScalerFreer> scaler;
    std::unique_ptr<SwrContext, ResamplerFreer> resampler;
    // Backs MovieFrame::rgba; the next Convert overwrites it.
    std::vector<std::uint8_t> pixels;
    std::vector<std::uint8_t> samples;
    // Set once Feed has met the end of the file and begun flushing; nothing is read after that.
    bool inputDone = false;

    Status DrainSound(const SoundSink& sink);
    Status Resample(AVFrame& decoded, const SoundSink& sink);
    void Convert(const AVFrame& decoded, MovieFrame& out);
    Status Feed(const SoundSink& sink);
};

MovieDecoder::MovieDecoder(std::unique_ptr<State> state) : _state(std::move(state)) {}
// Defined here because destroying the unique_ptr needs the complete State.
MovieDecoder::~MovieDecoder() = default;

Result<std::unique_ptr<MovieDecoder>> MovieDecoder::Open(const std::filesystem::path& file, bool withSound) {
    // Must come before make_unique<State>, whose initialisers already use the loaded table.
    auto loaded = Ffmpeg();
    if (!loaded) return Error{"cannot decode movies: " + loaded.GetError().message, file.string()};
    const FfmpegLibrary& ff = *loaded.Value();
    auto state = std::make_unique<State>();
    state->file = file.string();
    AVFormatContext* opened = nullptr;
    if (const int code = ff.avformat_open_input(&opened, state->file.c_str(), nullptr, nullptr); code < 0) {
        return Error{"cannot open movie: " + DescribeFfmpegError(code), state->file};
    }
    // Ownership is taken straight after the successful open, so the returns below close the input.
    // When the open itself fails, FFmpeg has already freed its context.
    state->input.reset(opened);
    if (const int code = ff.avformat_find_stream_info(opened, nullptr); code < 0) {
        return Error{"cannot read movie: " + DescribeFfmpegError(code), state->file};
    }
    state->videoStream = ff.av_find_best_stream(opened, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (state->videoStream < 0) return Error{"no video stream", state->file};
    auto video = OpenCodec(ff, *opened->streams[state->videoStream], state->file);
    if (!video) return video.GetError();
    state->video = std::move(video).Value();
    if (withSound) {
        // Passing the video stream as the related one makes FFmpeg prefer sound from the same
        // programme.
        state->soundStream =
            ff.av_find_best_stream(opened, AVMEDIA_TYPE_AUDIO, -1, state->videoStream, nullptr, 0);
        if (state->soundStream >= 0) {
            auto sound = OpenCodec(ff, *opened->streams[state->soundStream], state->file);
            if (sound) state->sound = std::move(sound).Value();  // a movie without its sound still plays
        }
    }
    // State's initialisers made these two and cannot report a failure themselves.
    if (!state->frame || !state->packet) return Error{"out of memory opening the movie", state->file};
    return std::unique_ptr<MovieDecoder>(new MovieDecoder(std::move(state)));
}

int MovieDecoder::Width() const {
    return _state->video->width;
}
int MovieDecoder::Height() const {
    return _state->video->height;
}
bool MovieDecoder::HasSound() const {
    return _state->sound != nullptr;
}

// Prefers the video stream's own length, counted in its time base: 900000 ticks of 1/90000 s are
// 10 s. The container's length is the fallback, in units of 1/AV_TIME_BASE s.
double MovieDecoder::DurationSeconds() const {
    const AVStream& stream = *_state->input->streams[_state->videoStream];
    if (stream.duration != AV_NOPTS_VALUE)
        return static_cast<double>(stream.duration) * av_q2d(stream.time_base);
    if (_state->input->duration != AV_NOPTS_VALUE)
        return static_cast<double>(_state->input->duration) / AV_TIME_BASE;
    return 0.0;
}

void MovieDecoder::State::Convert(const AVFrame& decoded, MovieFrame& out) {
    // sws_getCachedContext returns the old context if the size and format still match, and
    // otherwise frees it and makes another. The pointer must therefore be released first, or reset
    // would free a context that is still in use or already gone. Source and target sizes are
    // equal, so only the pixel format changes.
    scaler.reset(ff.sws_getCachedContext(
        scaler.release(), decoded.width, decoded.height, static_cast<AVPixelFormat>(decoded.format),
        decoded.width, decoded.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    // Four bytes per pixel: 1280x720 takes 3,686,400 bytes, in rows of 5120. RGBA is a packed
    // format, so only the first plane and stride are used.
    pixels.resize(static_cast<std::size_t>(decoded.width) * static_cast<std::size_t>(decoded.height) * 4);
    std::uint8_t* planes[4] = {pixels.data(), nullptr, nullptr, nullptr};
    const int strides[4] = {decoded.width * 4, 0, 0, 0};
    ff.sws_scale(scaler.get(), decoded.data, decoded.linesize, 0, decoded.height, planes, strides);
    const AVStream& stream = *input->streams[videoStream];
    const std::int64_t stamp =
        decoded.best_effort_timestamp != AV_NOPTS_VALUE ? decoded.best_effort_timestamp : 0;
    const std::int64_t start = stream.start_time != AV_NOPTS_VALUE ? stream.start_time : 0;
    out.width = decoded.width;
    out.height = decoded.height;
    out.rgba = pixels;
    // Subtracting the stream's start makes times count from zero: with a time base of 1/1000,
    // stamp 240 and start 200 give 0.04 s.
    out.seconds = static_cast<double>(stamp - start) * av_q2d(stream.time_base);
}

Status MovieDecoder::State::Resample(AVFrame& decoded, const SoundSink& sink) {
    // Made at the first sound frame, since the input layout, format and rate are taken from it,
    // and kept for later frames because it can hold samples between calls.
    if (!resampler) {
        SwrContext* created = nullptr;
        AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
        if (ff.swr_alloc_set_opts2(&created, &stereo, AV_SAMPLE_FMT_S16, kSoundFrequency, &decoded.ch_layout,
                                   static_cast<AVSampleFormat>(decoded.format), decoded.sample_rate, 0,
                                   nullptr) < 0 ||
            ff.swr_init(created) < 0) {
            ff.swr_free(&created);
            return Error{"cannot convert the movie's sound", file};
        }
        resampler.reset(created);
    }
    // An upper bound per channel that includes samples the resampler still holds. Each takes
    // kSoundChannels times 2 bytes, so room for 1024 samples is 4096 bytes.
    const int room = ff.swr_get_out_samples(resampler.get(), decoded.nb_samples);
    samples.resize(static_cast<std::size_t>(room) * kSoundChannels * 2);
    std::uint8_t* out[1] = {samples.data()};
    // extended_data also reaches the planes of sound with more channels than `data` has places
    // for. The cast only adds const.
    const int converted =
        ff.swr_convert(resampler.get(), out, room, const_cast<const std::uint8_t**>(decoded.extended_data),
                       decoded.nb_samples);
    if (converted < 0) return Error{"cannot convert the movie's sound", file};
    // `converted` may be less than `room`, so only the bytes written are passed on. The sink must
    // use or copy them during the call, as the next Resample reuses the buffer.
    if (sink) sink(std::span(samples.data(), static_cast<std::size_t>(converted) * kSoundChannels * 2));
    return Status::Success();
}

// One packet can hold several sound frames, so this receives until the decoder returns a nonzero
// code. It borrows the same `frame` as NextFrame, which holds no picture while Feed runs.
Status MovieDecoder::State::DrainSound(const SoundSink& sink) {
    while (ff.avcodec_receive_frame(sound.get(), frame.get()) == 0) {
        const Status resampled = Resample(*frame, sink);
        ff.av_frame_unref(frame.get());
        if (!resampled) return resampled;
    }
    return Status::Success();
}

// Reads one packet and gives it to its decoder; at the end of the file, flushes both decoders.
Status MovieDecoder::State::Feed(const SoundSink& sink) {
    const int read = ff.av_read_frame(input.get(), packet.get());
    if (read == AVERROR_EOF) {
        inputDone = true;
        // A null packet tells the decoder that no input follows. It then hands out the pictures it
        // held back for reordering, and after those AVERROR_EOF.
        ff.avcodec_send_packet(video.get(), nullptr);
        if (sound) {
            ff.avcodec_send_packet(sound.get(), nullptr);
            return DrainSound(sink);
        }
        return Status::Success();
    }
    if (read < 0) return Error{"cannot read movie: " + DescribeFfmpegError(read), file};
    // Errors are collected here instead of returned, so that the packet is unreferenced on every
    // path below. Packets of other streams match no branch and are simply dropped.
    Status fed;
    if (packet->stream_index == videoStream) {
        if (const int code = ff.avcodec_send_packet(video.get(), packet.get());
            code < 0 && code != AVERROR(EAGAIN)) {
            fed = Error{"cannot decode movie: " + DescribeFfmpegError(code), file};
        }
    } else if (sound && packet->stream_index == soundStream) {
        // A sound packet the decoder refuses is skipped and the movie goes on; a failed conversion
        // does end it.
        if (ff.avcodec_send_packet(sound.get(), packet.get()) == 0) fed = DrainSound(sink);
    }
    ff.av_packet_unref(packet.get());
    return fed;
}

// Receives before feeding because one packet may complete several pictures, while a picture may
// need several packets. The loop therefore runs Feed as often as the decoder answers EAGAIN.
Result<bool> MovieDecoder::NextFrame(MovieFrame& frame, const SoundSink& sink) {
    State& state = *_state;
    while (true) {
        const int received = state.ff.avcodec_receive_frame(state.video.get(), state.frame.get());
        if (received == 0) {
            state.Convert(*state.frame, frame);
            state.ff.av_frame_unref(state.frame.get());
            return true;
        }
        if (received == AVERROR_EOF) return false;
        if (received != AVERROR(EAGAIN))
            return Error{"cannot decode movie: " + DescribeFfmpegError(received), state.file};
        // With the input used up there is nothing left to feed, so a decoder still asking for more
        // also means the end.
        if (state.inputDone) return false;
        if (Status fed = state.Feed(sink); !fed) return fed.GetError();
    }
}

}  // namespace engine
