/*
 * Locks a folder by opening it and taking a non-blocking flock on the descriptor. The lock object
 * owns that descriptor; a move hands it over and leaves -1, which the destructor skips.
 */
#include "engine/prefs/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

namespace engine {

std::variant<FolderLock, FolderLock::Failure> FolderLock::Acquire(const std::filesystem::path& folder) {
    // Close-on-exec matters because a program started by the game would otherwise inherit the
    // descriptor and keep the lock alive.
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        return Failure{Error{std::string("cannot open the folder to lock it: ") + std::strerror(errno),
                             folder.string()}};
    }
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, since close may change errno.
        const int reason = errno;
        ::close(descriptor);
        if (reason == EWOULDBLOCK) return Failure{Error{"is in use by another game", folder.string()}, true};
        return Failure{
            Error{std::string("cannot lock the folder: ") + std::strerror(reason), folder.string()}};
    }
    return FolderLock(descriptor);
}

FolderLock::FolderLock(FolderLock&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        // The lock held so far is released before the other one is taken over.
        if (_descriptor >= 0) ::close(_descriptor);
        _descriptor = std::exchange(other._descriptor, -1);
    }
    return *this;
}

FolderLock::~FolderLock() {
    if (_descriptor >= 0) ::close(_descriptor);  // closing drops the lock
}

}  // namespace engine
