// One decoded picture of a movie, for whoever shows it.
#pragma once

#include <cstdint>
#include <span>

namespace engine {

struct MovieFrame {
    int width = 0;
    int height = 0;
    // width * height pixels, 4 bytes each in the order R, G, B, A (A is always 255), rows top to
    // bottom without padding. Valid only during the call that receives the frame.
    std::span<const std::uint8_t> rgba;
    // When the frame is due, in seconds from the start of the movie.
    double seconds = 0.0;
};

}  // namespace engine
