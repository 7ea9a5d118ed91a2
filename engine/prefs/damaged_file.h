// Moving a damaged store file out of the way while keeping it for whoever wants to look at it.
#pragma once

#include <chrono>
#include <filesystem>

#include "engine/core/error.h"

namespace engine {

// Renames `file` to "<file>.corrupt-YYYYMMDD-HHMMSS" (local time `when`), adding "-2", "-3", ... when
// that name is taken, so that nothing is ever overwritten. SQLite's companion files ("<file>-wal",
// "<file>-shm", "<file>-journal") move with it under the new name: they belong to the damaged file, a
// new store must not inherit them, and with them the moved file still opens as it was. Returns the new
// name of `file`.
Result<std::filesystem::path> MoveDamagedFileAside(const std::filesystem::path& file,
                                                   std::chrono::system_clock::time_point when);

}  // namespace engine
