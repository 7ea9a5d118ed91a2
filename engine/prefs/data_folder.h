// Where the game keeps its player data when no folder is given on the command line.
#pragma once

#include <filesystem>

#include "engine/core/error.h"

namespace engine {

// The user's data folder for the game (SDL's preference path for Quillmarsh/Nuklets), created if it
// is missing.
Result<std::filesystem::path> DefaultDataFolder();

}  // namespace engine
