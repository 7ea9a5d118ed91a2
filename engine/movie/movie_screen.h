// What shows a movie while the blocking movie player runs. The renderer is one (full screen,
// fitted into the canvas's letterbox); tests record frames with their own.
#pragma once

#include "engine/movie/movie_frame.h"

namespace engine {

class MovieScreen {
public:
    virtual ~MovieScreen() = default;
    virtual void BeginMovie(int /*width*/, int /*height*/) {}
    // Called when the frame is due; the pixels are valid during the call only.
    virtual void PresentFrame(const MovieFrame& frame) = 0;
    virtual void EndMovie() {}
};

}  // namespace engine
