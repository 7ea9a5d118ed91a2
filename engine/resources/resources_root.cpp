/*
 * Works out where the resources may lie and picks the first folder that holds the marker. Only
 * FindResourcesRoot looks at the disk; the candidate list is built from path text alone.
 */
#include "engine/resources/resources_root.h"

#include <SDL.h>

#include <string>
#include <system_error>

namespace engine {

std::filesystem::path ExecutableFolder() {
    char* base = SDL_GetBasePath();
    if (!base) return {};
    std::filesystem::path folder(base);
    // SDL gives the caller ownership of the string, and the path above has already copied it.
    SDL_free(base);
    return folder;
}

std::vector<std::filesystem::path> ResourcesRootCandidates(const std::filesystem::path& executableFolder,
                                                           const std::filesystem::path& installedData) {
    std::vector<std::filesystem::path> candidates;
    if (!executableFolder.empty()) {
        candidates.push_back((executableFolder / "assets").lexically_normal());
        // Normalising folds the "..": "/opt/bin/" with "../share/game" becomes "/opt/share/game".
        candidates.push_back((executableFolder / installedData).lexically_normal());
    }
    candidates.emplace_back("assets");
    return candidates;
}

Result<std::filesystem::path> FindResourcesRoot(const std::vector<std::filesystem::path>& candidates,
                                                const std::filesystem::path& marker) {
    std::string tried;
    for (const std::filesystem::path& candidate : candidates) {
        std::error_code error;
        // A candidate that cannot be examined counts as lacking the marker, so the search goes on
        // without throwing.
        if (std::filesystem::exists(candidate / marker, error)) return candidate;
        tried += (tried.empty() ? "" : ", ") + candidate.string();
    }
    return Error{"no resources found: none of " + tried + " holds " + marker.string() +
                 "; give the resources folder with --assets DIR"};
}

}  // namespace engine
