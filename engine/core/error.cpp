/*
 * Formats an error for display, leaving out the location parts it lacks.
 */
#include "engine/core/error.h"

namespace engine {

std::string Error::Describe() const {
    if (file.empty()) return message;
    if (line > 0) return file + ":" + std::to_string(line) + ": " + message;
    return file + ": " + message;
}

}  // namespace engine
