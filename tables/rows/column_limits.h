// Longest texts, in characters, that the table columns accept.
#pragma once

#include <cstddef>

namespace Framework::Table {

// Labels, web addresses and image or effect names.
inline constexpr std::size_t kNameLength = 100;
// Sound file and icon paths.
inline constexpr std::size_t kPathLength = 128;
// Texts shown to the player.
inline constexpr std::size_t kTextLength = 512;

}  // namespace Framework::Table
