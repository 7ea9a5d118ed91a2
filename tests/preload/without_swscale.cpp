// Preloaded (LD_PRELOAD) into the game by a test: every dlopen of libswscale fails, as on a
// machine where FFmpeg is not wholly installed.
#include <dlfcn.h>

#include <cstring>

extern "C" void* dlopen(const char* file, int mode) {
    using Open = void* (*)(const char*, int);
    static const Open next = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "dlopen"));
    if (file && std::strncmp(file, "libswscale.", 11) == 0) file = "libswscale-not-installed.so";
    return next(file, mode);
}
