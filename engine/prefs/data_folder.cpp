/*
 * Asks SDL for the preference path, copies it and returns SDL's string through SDL_free; a null
 * path becomes an error with SDL's message.
 */
#include "engine/prefs/data_folder.h"

#include <SDL_error.h>
#include <SDL_filesystem.h>
#include <SDL_stdinc.h>

#include <memory>

namespace engine {

Result<std::filesystem::path> DefaultDataFolder() {
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("Quillmarsh", "Nuklets"),
                                                          &SDL_free);
    if (!path) return Error{std::string("no user data folder: ") + SDL_GetError()};
    return std::filesystem::path(path.get());
}

}  // namespace engine
