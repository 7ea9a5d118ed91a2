// Where the resources root is when the command line does not name one. A game run from its build
// tree, from an installed tree or from the source folder finds its resources the same way, and a
// run that finds none says where it looked before anything opens.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/core/error.h"

namespace engine {

// The folder of the running executable; empty if the system cannot say.
std::filesystem::path ExecutableFolder();

// In order: "assets" beside the executable (a build tree), `installedData` taken from the
// executable's folder (an installed tree, such as "../share/game"), and "assets" in the working
// folder. No executable folder: only the last.
std::vector<std::filesystem::path> ResourcesRootCandidates(const std::filesystem::path& executableFolder,
                                                           const std::filesystem::path& installedData);

// The first candidate that holds `marker` (a file or folder a resources root always has). None:
// one line naming the marker and every folder tried, pointing at --assets.
Result<std::filesystem::path> FindResourcesRoot(const std::vector<std::filesystem::path>& candidates,
                                                const std::filesystem::path& marker);

}  // namespace engine
