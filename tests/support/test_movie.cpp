/*
 * Encodes a short MP4 file from a picture function and an optional sine tone, using FFmpeg.
 * WriteTestMovie opens the output and its tracks, then writes the header, all pictures, the whole
 * tone and the trailer. Both writers fill one reused frame and pass it to Encode, which moves the
 * finished packets into the container. Errors travel up as negative FFmpeg codes and become a
 * failed assertion at the top. The order matters: streams must exist before the header, and the
 * header must come before any packet.
 */
#include "tests/support/test_movie.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/log.h>
}

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

namespace testing_support {
namespace {

constexpr int kSampleRate = 44100;

// FFmpeg's free functions take the address of a pointer and set it to null; here that is only the
// parameter, as the unique_ptr is already letting go of its own.
struct CodecCloser {
    void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
};
struct FrameFreer {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct PacketFreer {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct OutputCloser {
    void operator()(AVFormatContext* output) const {
        // Freeing the context does not close the file, so that comes first. The file handle is
        // still null when setup failed before the file was opened.
        if (output->pb) avio_closep(&output->pb);
        avformat_free_context(output);
    }
};
using Codec = std::unique_ptr<AVCodecContext, CodecCloser>;
using Frame = std::unique_ptr<AVFrame, FrameFreer>;
using Packet = std::unique_ptr<AVPacket, PacketFreer>;
using Output = std::unique_ptr<AVFormatContext, OutputCloser>;

// The track owns its encoder, while the stream belongs to the output and is freed with it. A track
// without a codec means that there is no such track.
struct Track {
    Codec codec;
    AVStream* stream = nullptr;
};

std::string Reason(const char* step, int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return std::string(step) + ": " + text;
}

// Sends `frame` (null: the end) and writes every packet the encoder gives back.
int Encode(AVFormatContext& output, Track& track, const AVFrame* frame) {
    int code = avcodec_send_frame(track.codec.get(), frame);
    if (code < 0) return code;
    const Packet packet(av_packet_alloc());
    while ((code = avcodec_receive_packet(track.codec.get(), packet.get())) >= 0) {
        // A picture lasts one frame; without it the container's length ends at the last frame's start.
        if (packet->duration == 0 && track.codec->codec_type == AVMEDIA_TYPE_VIDEO) packet->duration = 1;
        // The encoder counts in its own time base and the container may have chosen another when
        // the header was written. At 25 frames a second, picture 3 in a stream of 1/12800 s
        // becomes 3 * 512 = 1536.
        av_packet_rescale_ts(packet.get(), track.codec->time_base, track.stream->time_base);
        packet->stream_index = track.stream->index;
        if ((code = av_interleaved_write_frame(&output, packet.get())) < 0) return code;
    }
    // Neither code is an error: the first means the encoder wants more input, the second that it
    // has been drained after the null frame.
    return code == AVERROR(EAGAIN) || code == AVERROR_EOF ? 0 : code;
}

int OpenTrack(AVFormatContext& output, Track& track) {
    // Must be set before the encoder opens: containers such as MP4 keep the codec's setup data in
    // their own header instead of in the stream of packets.
    if (output.oformat->flags & AVFMT_GLOBALHEADER) track.codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (int code = avcodec_open2(track.codec.get(), track.codec->codec, nullptr); code < 0) return code;
    track.stream = avformat_new_stream(&output, nullptr);
    if (!track.stream) return AVERROR(ENOMEM);
    track.stream->time_base = track.codec->time_base;
    // Copied only after opening, when the encoder has filled in its setup data.
    return avcodec_parameters_from_context(track.stream->codecpar, track.codec.get());
}

Track VideoTrack(const TestMovie& movie) {
    Track track{Codec(avcodec_alloc_context3(avcodec_find_encoder(AV_CODEC_ID_MPEG4)))};
    AVCodecContext& codec = *track.codec;
    codec.width = movie.width;
    codec.height = movie.height;
    // One tick is one picture, so WriteVideo can use the picture's index as its timestamp.
    codec.time_base = {1, movie.framesPerSecond};
    codec.framerate = {movie.framesPerSecond, 1};
    codec.pix_fmt = AV_PIX_FMT_YUV420P;
    codec.gop_size = movie.framesPerSecond;
    codec.bit_rate = 2'000'000;  // plain colours stay plain
    return track;
}

Track AudioTrack() {
    Track track{Codec(avcodec_alloc_context3(avcodec_find_encoder(AV_CODEC_ID_AAC)))};
    AVCodecContext& codec = *track.codec;
    codec.sample_fmt = AV_SAMPLE_FMT_FLTP;
    codec.sample_rate = kSampleRate;
    codec.time_base = {1, kSampleRate};
    codec.bit_rate = 64'000;
    av_channel_layout_default(&codec.ch_layout, 1);
    return track;
}

// Limits the value before rounding, so that the cast to a byte cannot wrap round.
std::uint8_t Clamp(double value) {
    return static_cast<std::uint8_t>(std::lround(std::fmin(std::fmax(value, 0.0), 255.0)));
}

// The picture in BT.601 limited range, chroma from the top-left pixel of each 2x2 block.
void Paint(AVFrame& frame, const TestMovie& movie, int index) {
    for (int y = 0; y < movie.height; ++y) {
        for (int x = 0; x < movie.width; ++x) {
            const Rgb rgb = movie.picture(index, x, y);
            const double r = rgb[0], g = rgb[1], b = rgb[2];
            frame.data[0][y * frame.linesize[0] + x] = Clamp(16.0 + 0.257 * r + 0.504 * g + 0.098 * b);
            // Chroma has half the width and height: pixel (4, 2) also sets chroma sample (2, 1),
            // while pixel (5, 2) sets luma only.
            if (x % 2 == 0 && y % 2 == 0) {
                frame.data[1][y / 2 * frame.linesize[1] + x / 2] =
                    Clamp(128.0 - 0.148 * r - 0.291 * g + 0.439 * b);
                frame.data[2][y / 2 * frame.linesize[2] + x / 2] =
                    Clamp(128.0 + 0.439 * r - 0.368 * g - 0.071 * b);
            }
        }
    }
}

int WriteVideo(AVFormatContext& output, Track& track, const TestMovie& movie) {
    const Frame frame(av_frame_alloc());
    frame->format = AV_PIX_FMT_YUV420P;
    frame->width = movie.width;
    frame->height = movie.height;
    if (int code = av_frame_get_buffer(frame.get(), 0); code < 0) return code;
    for (int index = 0; index < movie.frames; ++index) {
        // The encoder may still hold the buffer of the picture before; this makes a fresh one in
        // that case, so painting does not change a picture already sent.
        if (int code = av_frame_make_writable(frame.get()); code < 0) return code;
        Paint(*frame, movie, index);
        frame->pts = index;
        if (int code = Encode(output, track, frame.get()); code < 0) return code;
    }
    return Encode(output, track, nullptr);
}

int WriteTone(AVFormatContext& output, Track& track, const TestMovie& movie) {
    // Samples needed to match the pictures' length, multiplied in 64 bits before dividing: 50
    // pictures at 25 a second give 44100 * 50 / 25 = 88200.
    const auto total = static_cast<std::int64_t>(kSampleRate) * movie.frames / movie.framesPerSecond;
    const Frame frame(av_frame_alloc());
    frame->format = AV_SAMPLE_FMT_FLTP;
    frame->sample_rate = kSampleRate;
    // The encoder sets its frame size when it opens, so OpenTrack must have run on this track.
    frame->nb_samples = track.codec->frame_size;
    av_channel_layout_copy(&frame->ch_layout, &track.codec->ch_layout);
    if (int code = av_frame_get_buffer(frame.get(), 0); code < 0) return code;
    // The last frame is sent whole, with silence after the end: 88200 samples in frames of 1024
    // take 87 frames, the last with 136 samples of tone and 888 zeros.
    for (std::int64_t start = 0; start < total; start += frame->nb_samples) {
        if (int code = av_frame_make_writable(frame.get()); code < 0) return code;
        auto* samples = reinterpret_cast<float*>(frame->data[0]);
        for (int i = 0; i < frame->nb_samples; ++i) {
            // Time runs on from the start of the track, not of the frame, so the wave has no jump
            // between frames.
            const double t = static_cast<double>(start + i) / kSampleRate;
            samples[i] =
                start + i < total
                    ? static_cast<float>(0.3 * std::sin(2.0 * std::numbers::pi * movie.toneHertz * t))
                    : 0.0f;
        }
        frame->pts = start;
        if (int code = Encode(output, track, frame.get()); code < 0) return code;
    }
    return Encode(output, track, nullptr);
}

}  // namespace

::testing::AssertionResult WriteTestMovie(const std::filesystem::path& file, const TestMovie& movie) {
    std::filesystem::create_directories(file.parent_path());
    av_log_set_level(AV_LOG_ERROR);  // the encoders' statistics are noise in a test log
    AVFormatContext* raw = nullptr;
    if (int code = avformat_alloc_output_context2(&raw, nullptr, "mp4", file.c_str()); code < 0) {
        return ::testing::AssertionFailure() << Reason("output", code);
    }
    const Output output(raw);
    Track video = VideoTrack(movie);
    if (int code = OpenTrack(*output, video); code < 0)
        return ::testing::AssertionFailure() << Reason("video", code);
    Track audio;
    if (movie.toneHertz > 0.0) {
        audio = AudioTrack();
        if (int code = OpenTrack(*output, audio); code < 0)
            return ::testing::AssertionFailure() << Reason("audio", code);
    }
    // Opened only after the tracks are ready, so a failure to set up an encoder leaves no new file
    // behind.
    if (int code = avio_open(&output->pb, file.c_str(), AVIO_FLAG_WRITE); code < 0) {
        return ::testing::AssertionFailure() << Reason(file.c_str(), code);
    }
    int code = avformat_write_header(output.get(), nullptr);
    if (code >= 0) code = WriteVideo(*output, video, movie);
    // The whole tone follows the whole video; the interleaving writer in Encode puts the packets
    // in time order in the file.
    if (code >= 0 && audio.codec) code = WriteTone(*output, audio, movie);
    if (code >= 0) code = av_write_trailer(output.get());
    if (code < 0) return ::testing::AssertionFailure() << Reason("writing", code);
    return ::testing::AssertionSuccess();
}

}  // namespace testing_support
