// Command-line flags: a table of flags, each with its help line and what it sets.
// The engine adds its own flags; the game adds more to the same table before parsing.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/error.h"
#include "engine/runtime/runtime_options.h"

namespace engine {

class CommandLine {
public:
    // `apply` receives the flag's value ("" for a flag without one) and says whether it was good.
    using Apply = std::function<Status(std::string_view value)>;

    // `valueName` empty: the flag takes no value. Otherwise it takes the next argument.
    void AddFlag(std::string name, std::string valueName, std::string help, Apply apply);

    // Unknown flags, stray arguments, missing or bad values are errors naming the flag.
    Status Parse(int argc, const char* const* argv) const;
    std::string Usage(std::string_view program) const;

    // Helpers for `apply`: strict parses of the value.
    static Status ParsePositiveSeconds(std::string_view flag, std::string_view value, double& out);
    static Status ParseCount(std::string_view flag, std::string_view value, std::uint64_t& out);

private:
    struct Flag {
        std::string name;
        std::string valueName;
        std::string help;
        Apply apply;
    };
    const Flag* Find(std::string_view name) const;
    std::vector<Flag> _flags;
};

// The engine's flags: --help, --headless, --fixed-dt, --dt-jitter, --seconds, --frames, --assets,
// --fullscreen, --window-size, --screenshot, --script, --data-dir.
void AddRuntimeFlags(CommandLine& commandLine, RuntimeOptions& options, bool& showHelp);

}  // namespace engine
