/*
 * Writes, flushes and closes a temporary file and renames it only if all three went well; once it
 * has been opened, a failure removes it and the first error is the one reported.
 */
#include "engine/util/whole_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

namespace engine {
namespace {

std::string Reason(int error) {
    return std::strerror(error);
}

// Every byte, through short writes and interruptions.
bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        // A return of 0 makes no progress, so it ends the loop as a failure.
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

Status WriteFileWhole(const std::filesystem::path& file, std::string_view bytes) {
    std::error_code ignored;
    if (std::filesystem::is_directory(file, ignored))
        return Error{"cannot write it: a folder is in the way", file.string()};
    // It lies in the same folder, so the rename stays on one file system, where it replaces the
    // target in one step.
    const std::filesystem::path temporary = file.string() + ".part";
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) return Error{"cannot write it: " + Reason(errno), file.string()};
    // A full disk may only show at the flush or the close, so each is checked.
    bool good = WriteAll(descriptor, bytes);
    // Kept at once, because the close below may overwrite errno.
    int failure = good ? 0 : errno;
    if (good && ::fsync(descriptor) != 0) {
        good = false;
        failure = errno;
    }
    // Runs after a failure too, so the descriptor does not leak, but then leaves the earlier error
    // in place.
    if (::close(descriptor) != 0 && good) {
        good = false;
        failure = errno;
    }
    if (!good) {
        std::filesystem::remove(temporary, ignored);
        // A write that returned 0 may leave no code, hence EIO.
        return Error{"cannot write it: " + Reason(failure == 0 ? EIO : failure), file.string()};
    }
    std::error_code renamed;
    std::filesystem::rename(temporary, file, renamed);
    if (renamed) {
        std::filesystem::remove(temporary, ignored);
        return Error{"cannot put it in place: " + renamed.message(), file.string()};
    }
    return Status::Success();
}

}  // namespace engine
