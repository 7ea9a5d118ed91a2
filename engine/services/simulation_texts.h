// The words of the simulated ad and review screens. A vendor's screens speak the player's language;
// so do these, once the game hands them its own translations (English until then).
#pragma once

#include <string>

namespace engine {

struct SimulationTexts {
    std::string banner = "Banner ad (simulated)";
    std::string videoTitle = "Video ad (simulated)";
    std::string videoNote = "A simulated ad: nothing is shown, nothing is tracked.";
    std::string skip = "Skip";
    std::string reviewTitle = "Enjoying the game?";
    std::string reviewBody = "Rate it in the store (simulated: nothing is sent).";
    std::string reviewLater = "Not now";
    std::string reviewRate = "Rate";
};

}  // namespace engine
