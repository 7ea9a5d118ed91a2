// SIGINT and SIGTERM as a quit request that the application reads when it can: between the steps
// of its start-up, inside loops that may run long (decoding a stored list), and, once frames run,
// in the event pump. The handler only sets a flag; a second signal of the same kind ends the
// process at once, as if no handler were installed, for a start-up that no longer answers.
#pragma once

#include <string_view>

namespace engine {

// Installs the handlers (again after ResetQuitSignalHandlers). Safe to call more than once.
void InstallQuitSignalHandlers();
// True once SIGINT or SIGTERM arrived; cheap enough for the inner loop of a long decode.
bool QuitSignalPending();
// "SIGTERM" or "SIGINT" for the signal that arrived, empty when none did.
std::string_view PendingQuitSignalName();
// The handlers that were there before installing, and nothing pending (for tests).
void ResetQuitSignalHandlers();

}  // namespace engine
