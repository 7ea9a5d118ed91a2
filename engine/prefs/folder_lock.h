// One game per data folder: an exclusive lock on the folder, held while the store is open.
#pragma once

#include <filesystem>
#include <variant>

#include "engine/core/error.h"

namespace engine {

// An advisory lock (flock) on the folder itself, so that it needs no file of its own and works on a
// folder the game may only read. The system drops it when the process ends, however it ends, so a
// killed game never leaves the folder locked.
class FolderLock {
public:
    struct Failure {
        Error error;
        bool inUse = false;  // another holder has the folder; otherwise the lock could not be tried
    };
    // Fails at once, without waiting, when another holder has the folder.
    static std::variant<FolderLock, Failure> Acquire(const std::filesystem::path& folder);

    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    explicit FolderLock(int descriptor) : _descriptor(descriptor) {}
    int _descriptor = -1;
};

}  // namespace engine
