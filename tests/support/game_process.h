// Starting a program as a child process through the shell, with everything it prints collected:
// for tests of the game's executable as a player or a packager meets it (exit codes, output).
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/file_text.h"

namespace testing_support {

struct ProcessRun {
    int exitCode = -1;  // -1: killed by a signal
    std::string output;
};

// Runs `command` (a shell command line), its output and errors into `folder`/output.txt.
inline ProcessRun RunCommand(const std::filesystem::path& folder, const std::string& command) {
    const std::filesystem::path output = folder / "output.txt";
    const int status = std::system(("(" + command + ") > '" + output.string() + "' 2>&1").c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, FileText(output)};
}

}  // namespace testing_support
