// The FFmpeg functions the engine calls, looked up with dlopen the first time a movie plays (or a
// sound's length is probed), so that starting the game loads none of FFmpeg's libraries: with
// their own dependencies they are over a hundred, and loading them was most of the dynamic
// loader's share of the start-up. Engine-internal.
//
//   auto ffmpeg = Ffmpeg();
//   if (!ffmpeg) return ffmpeg.GetError();   // "cannot load libswscale.so.6: ..."
//   ffmpeg.Value()->avformat_open_input(&input, path, nullptr, nullptr);
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <string>

#include "engine/core/error.h"

// Every function of the table with the library that holds it; the members carry the functions'
// own names and types, so a call reads as the plain FFmpeg call.
#define NUKLETS_FFMPEG_FUNCTIONS(X)           \
    X(avutil, av_strerror)                    \
    X(avutil, av_get_media_type_string)       \
    X(avutil, av_frame_alloc)                 \
    X(avutil, av_frame_free)                  \
    X(avutil, av_frame_unref)                 \
    X(avcodec, av_packet_alloc)               \
    X(avcodec, av_packet_free)                \
    X(avcodec, av_packet_unref)               \
    X(avcodec, avcodec_find_decoder)          \
    X(avcodec, avcodec_alloc_context3)        \
    X(avcodec, avcodec_free_context)          \
    X(avcodec, avcodec_parameters_to_context) \
    X(avcodec, avcodec_open2)                 \
    X(avcodec, avcodec_send_packet)           \
    X(avcodec, avcodec_receive_frame)         \
    X(avformat, avformat_open_input)          \
    X(avformat, avformat_close_input)         \
    X(avformat, avformat_find_stream_info)    \
    X(avformat, av_find_best_stream)          \
    X(avformat, av_read_frame)                \
    X(swscale, sws_getCachedContext)          \
    X(swscale, sws_scale)                     \
    X(swscale, sws_freeContext)               \
    X(swresample, swr_alloc_set_opts2)        \
    X(swresample, swr_init)                   \
    X(swresample, swr_get_out_samples)        \
    X(swresample, swr_convert)                \
    X(swresample, swr_free)

namespace engine {

struct FfmpegLibrary {
#define NUKLETS_FFMPEG_MEMBER(library, function) decltype(&::function) function = nullptr;
    NUKLETS_FFMPEG_FUNCTIONS(NUKLETS_FFMPEG_MEMBER)
#undef NUKLETS_FFMPEG_MEMBER
};

// The file names of the five libraries, by default those of the versions the engine was built
// against ("libavcodec.so.59"), whose interface the table's types describe.
struct FfmpegLibraryNames {
    std::string avutil;
    std::string avcodec;
    std::string avformat;
    std::string swscale;
    std::string swresample;

    static FfmpegLibraryNames Built();
};

// Opens the libraries and looks every function up; the error names the library that did not
// load or the function it lacks. What it opened stays loaded either way.
Result<FfmpegLibrary> LoadFfmpeg(const FfmpegLibraryNames& names);

// The process's table, loaded at the first call from the built names. A failure is logged once
// ("Movie - FFmpeg is not available: ...") and every later call returns the same error.
Result<const FfmpegLibrary*> Ffmpeg();

// FFmpeg's text for an error code.
std::string DescribeFfmpegError(int code);

// Closes an opened input (for std::unique_ptr).
struct FfmpegInputCloser {
    void operator()(AVFormatContext* context) const;
};

// The table after Ffmpeg() has succeeded: for code that holds FFmpeg objects, which exist only
// then (deleters, error texts).
const FfmpegLibrary& LoadedFfmpeg();

}  // namespace engine
