// Runs a check as a user without root's right to read and write any file, so that file modes mean
// what they mean to a player. The tests run as root on some machines, where chmod alone proves nothing.
#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

namespace engine::prefs_test {

constexpr uid_t kNobody = 65534;

// Lets that user into `folder` (which it does not own when the test runs as root).
inline void OpenToOthers(const std::filesystem::path& folder) {
    std::filesystem::permissions(folder, std::filesystem::perms::all);
}

// Runs `check` in a child process, as user nobody when the test runs as root; `check` returns what is
// wrong, or nothing. A failure shows in the test with the child's words.
inline void ExpectAsPlayer(const std::function<std::string()>& check) {
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipe[0]);
        std::string problem;
        if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) {
            problem = "cannot become user nobody";
        } else {
            problem = check();
        }
        if (!problem.empty()) (void)!::write(pipe[1], problem.data(), problem.size());
        ::_exit(problem.empty() ? 0 : 1);
    }
    ::close(pipe[1]);
    std::string said;
    char buffer[512];
    for (ssize_t got; (got = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, static_cast<std::size_t>(got));
    ::close(pipe[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << said;
}

}  // namespace engine::prefs_test
