/*
 * Builds a time-stamped name that is free for the file and its companions alike, then renames the
 * file first and the companions after it. If the file itself cannot be renamed, nothing has moved;
 * if a companion cannot, the error comes back with the file already under its new name.
 */
#include "engine/prefs/damaged_file.h"

#include <ctime>
#include <string>
#include <system_error>

namespace engine {
namespace {

constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};

std::filesystem::path WithSuffix(const std::filesystem::path& file, const std::string& suffix) {
    return std::filesystem::path(file.string() + suffix);
}

std::string Stamp(std::chrono::system_clock::time_point when) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &seconds);
#else
    localtime_r(&seconds, &local);
#endif
    // The stamp takes 15 characters and the terminating null, so it fits.
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Counts a dangling link or anything else at the path as taken.
bool Taken(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

// The companions' names must be free too, because they are renamed to them later without another
// check.
bool FreeWithCompanions(const std::filesystem::path& candidate) {
    if (Taken(candidate)) return false;
    for (const char* suffix : kCompanionSuffixes) {
        if (Taken(WithSuffix(candidate, suffix))) return false;
    }
    return true;
}

// A rename can replace an existing file, so callers must have found the target free.
Status Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code error;
    std::filesystem::rename(from, to, error);
    if (error) return Error{"cannot rename it to " + to.string() + ": " + error.message(), from.string()};
    return Status::Success();
}

}  // namespace

Result<std::filesystem::path> MoveDamagedFileAside(const std::filesystem::path& file,
                                                   std::chrono::system_clock::time_point when) {
    const std::string base = file.string() + ".corrupt-" + Stamp(when);
    constexpr int kMaxTries = 1000;
    std::filesystem::path aside = base;
    // Tries the bare name, then "-2" up to "-1000": 1000 names in all, before giving up.
    for (int counter = 2; !FreeWithCompanions(aside); ++counter) {
        if (counter > kMaxTries) return Error{"no free name to move it aside to", file.string()};
        aside = base + "-" + std::to_string(counter);
    }
    if (Status moved = Rename(file, aside); !moved) return moved.GetError();
    for (const char* suffix : kCompanionSuffixes) {
        const std::filesystem::path companion = WithSuffix(file, suffix);
        // A missing companion is normal and no error.
        if (!Taken(companion)) continue;
        if (Status moved = Rename(companion, WithSuffix(aside, suffix)); !moved) return moved.GetError();
    }
    return aside;
}

}  // namespace engine
