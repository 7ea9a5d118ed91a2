#include "engine/host/quit_signal.h"

#include <atomic>
#include <csignal>
#include <iterator>

namespace engine {
namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM};

// Written by the handler: lock-free, so reading it from the main thread is well defined.
std::atomic<int> gPending{0};
static_assert(std::atomic<int>::is_always_lock_free);

struct sigaction gPrevious[std::size(kSignals)];
bool gInstalled = false;

void OnQuitSignal(int signal) {
    gPending.store(signal, std::memory_order_relaxed);
}

}  // namespace

void InstallQuitSignalHandlers() {
    if (gInstalled) return;
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    // The first signal asks; the handler then steps aside, so a second one ends the process.
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    for (std::size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &action, &gPrevious[i]);
    gInstalled = true;
}

bool QuitSignalPending() {
    return gPending.load(std::memory_order_relaxed) != 0;
}

std::string_view PendingQuitSignalName() {
    switch (gPending.load(std::memory_order_relaxed)) {
        case SIGINT:
            return "SIGINT";
        case SIGTERM:
            return "SIGTERM";
        default:
            return {};
    }
}

void ResetQuitSignalHandlers() {
    if (gInstalled) {
        for (std::size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &gPrevious[i], nullptr);
    }
    gInstalled = false;
    gPending.store(0, std::memory_order_relaxed);
}

}  // namespace engine
