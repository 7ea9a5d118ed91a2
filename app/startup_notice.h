// Framework::GameApp::ShowStartupFailure: when the start-up stops, the player sees one line saying
// what is wrong on a plain screen, instead of a black window that seems to hang.
#pragma once

#include <string_view>

namespace engine {
class Node;
}

namespace Framework::GameApp {

// A canvas above everything under `root`, holding `reason` on one centred line.
void ShowStartupFailure(engine::Node& root, std::string_view reason);

}  // namespace Framework::GameApp
