/*
 * Fills a table of FFmpeg function pointers at run time and gives the process one shared copy.
 * LoadFfmpeg opens all five libraries first and then looks up each function of the macro list,
 * stopping at the first failure. Ffmpeg() keeps the outcome of one such load, good or bad, and the
 * helpers at the end call through that table, so they need an earlier success.
 */
#include "engine/movie/ffmpeg_library.h"

#include <dlfcn.h>

#include "engine/core/log.h"

namespace engine {
namespace {

// An opened library. It is never closed, not even when the table stays incomplete: FFmpeg's
// dependencies keep what their constructors allocated in their own globals, and unloading them
// would only turn that into leaks.
class Library {
public:
    Status Open(const std::string& name) {
        _name = name;
        // RTLD_NOW resolves the library's undefined functions here, so a broken dependency fails
        // now and not in the middle of a movie. RTLD_LOCAL keeps its symbols out of the lookup of
        // libraries loaded later.
        _handle = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (_handle) return Status::Success();
        const char* reason = dlerror();
        // dlerror's text starts with the library's name.
        return Error{"cannot load " + (reason ? std::string(reason) : name + ": not found")};
    }

    // Function is deduced from the table member, so the address gets that member's exact pointer
    // type. Open must have succeeded before, as it sets the handle.
    template <typename Function>
    Status Find(const char* symbol, Function& function) const {
        function = reinterpret_cast<Function>(dlsym(_handle, symbol));
        if (function) return Status::Success();
        return Error{_name + " has no function " + symbol};
    }

private:
    std::string _name;
    void* _handle = nullptr;
};

}  // namespace

FfmpegLibraryNames FfmpegLibraryNames::Built() {
    return {"libavutil.so." AV_STRINGIFY(LIBAVUTIL_VERSION_MAJOR),
            "libavcodec.so." AV_STRINGIFY(LIBAVCODEC_VERSION_MAJOR),
            "libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR),
            "libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR),
            "libswresample.so." AV_STRINGIFY(LIBSWRESAMPLE_VERSION_MAJOR)};
}

Result<FfmpegLibrary> LoadFfmpeg(const FfmpegLibraryNames& names) {
    Library avutil, avcodec, avformat, swscale, swresample;
    for (const auto& [handle, name] :
         {std::pair{&avutil, &names.avutil}, std::pair{&avcodec, &names.avcodec},
          std::pair{&avformat, &names.avformat}, std::pair{&swscale, &names.swscale},
          std::pair{&swresample, &names.swresample}}) {
        if (Status opened = handle->Open(*name); !opened) return opened.GetError();
    }
    FfmpegLibrary table;
// Expands to one lookup per list entry, and its return leaves LoadFfmpeg itself.
#define NUKLETS_FFMPEG_FIND(library, function) \
    if (Status found = library.Find(#function, table.function); !found) return found.GetError();
    NUKLETS_FFMPEG_FUNCTIONS(NUKLETS_FFMPEG_FIND)
#undef NUKLETS_FFMPEG_FIND
    return table;
}

Result<const FfmpegLibrary*> Ffmpeg() {
    // A static local is initialised once, even with several threads calling. A failure is kept as
    // well, so loading is not tried again.
    static const Result<FfmpegLibrary> loaded = [] {
        Result<FfmpegLibrary> table = LoadFfmpeg(FfmpegLibraryNames::Built());
        if (!table) LogWarning("Movie - FFmpeg is not available: " + table.GetError().Describe());
        return table;
    }();
    if (!loaded) return loaded.GetError();
    return &loaded.Value();
}

const FfmpegLibrary& LoadedFfmpeg() {
    return *Ffmpeg().Value();
}

std::string DescribeFfmpegError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    LoadedFfmpeg().av_strerror(code, text, sizeof text);
    return text;
}

// FFmpeg wants the pointer's address in order to null it; here that nulls only the parameter.
void FfmpegInputCloser::operator()(AVFormatContext* context) const {
    LoadedFfmpeg().avformat_close_input(&context);
}

}  // namespace engine
