// The blocking full-screen movie player (the logo movie): decodes a movie by resource path
// (kind Movie, .mp4) and shows it frame by frame through a MovieScreen (engine/movie/movie_screen.h),
// with its sound when an audio device exists. Returns when the movie ends or the cancel test says
// so (a touch or a key).
//
//   MovieOptions options;
//   options.screen = Renderer::Active();   // full screen, letterboxed like the canvas
//   options.cancel = MovieCancelRequested;
//   auto played = PlayFullScreenMovie(resources, "StreamingAssets/QUILLMARSH_Logo_Movie", options);
//
// Headless runs pass realTime false: every frame is decoded (and shown, with a screen) as fast as
// possible, without sound, and the report still counts them, so a test can check the file end to end.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/core/error.h"
#include "engine/movie/movie_screen.h"

namespace engine {

class ResourceLoader;

struct MovieOptions {
    MovieScreen* screen = nullptr;  // null: decode without presenting
    // Asked between frames (and while waiting for one); true ends the movie.
    std::function<bool()> cancel;
    bool realTime = true;  // false: as fast as decoding goes, without sound
    bool sound = true;     // play the movie's sound when there is an audio device
};

struct MovieReport {
    int width = 0;
    int height = 0;
    std::uint64_t frames = 0;      // frames decoded (and presented, with a screen)
    double durationSeconds = 0.0;  // the length the file states
    double lastFrameSeconds = 0.0;
    bool cancelled = false;
};

Result<MovieReport> PlayFullScreenMovie(ResourceLoader& resources, std::string_view resourcePath,
                                        const MovieOptions& options);

// The usual cancel test: true when a key, a touch or a mouse button went down since the last
// call. It reads SDL's event queue itself (the main loop is blocked meanwhile); a quit request
// also ends the movie and stays queued for the main loop.
bool MovieCancelRequested();

}  // namespace engine
