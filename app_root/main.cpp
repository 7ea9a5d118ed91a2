// nuklets: the game's executable. Parses the command line, starts the engine runtime with the
// game's start scene and runs the main loop until the player quits or a frame limit is reached.
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app_root/game_entry.h"
#include "engine/core/log.h"
#include "engine/resources/resources_root.h"
#include "engine/runtime/command_line.h"
#include "engine/runtime/runtime.h"

int main(int argc, char** argv) {
    engine::RuntimeOptions options;
    options.windowTitle = "Nuklets";
    bool showHelp = false;
    engine::CommandLine commandLine;
    engine::AddRuntimeFlags(commandLine, options, showHelp);
    Framework::LaunchOptions launch;
    Framework::AddLaunchFlags(commandLine, launch);

    engine::Status parsed = commandLine.Parse(argc, argv);
    if (parsed) parsed = Framework::CheckLaunchOptions(launch);
    if (!parsed) {
        std::fprintf(stderr, "nuklets: %s\n\n%s", parsed.GetError().Describe().c_str(),
                     commandLine.Usage("nuklets").c_str());
        return 2;
    }
    if (showHelp) {
        std::fputs(commandLine.Usage("nuklets").c_str(), stdout);
        return 0;
    }

    // Without the game's tables nothing can start: say where we looked before a window opens.
    const engine::Result<std::filesystem::path> root = engine::FindResourcesRoot(
        options.assetsRootGiven
            ? std::vector{options.assetsRoot}
            : engine::ResourcesRootCandidates(engine::ExecutableFolder(), NUKLETS_INSTALLED_DATA),
        "Table");
    if (!root) {
        std::fprintf(stderr, "nuklets: %s\n", root.GetError().Describe().c_str());
        return 1;
    }
    options.assetsRoot = root.Value();
    engine::LogInfo("nuklets - resources from " + options.assetsRoot.string());

    engine::Runtime runtime(options);
    Framework::RegisterGame(runtime, std::move(launch));
    return runtime.Run();
}
