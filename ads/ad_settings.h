// The ids and modes the advertising service is started with. A store build sets its own before
// ADMgr::Initialize; the defaults serve the desktop simulation, which accepts any game id.
#pragma once

#include <string>

namespace Framework::AD {

struct ADSettings {
    std::string appStoreID = "nuklets-appstore";
    std::string playStoreID = "nuklets-playstore";
    std::string interStiltialAd = "video";
    std::string rewardedVideoAd = "rewardedVideo";
    std::string bannerAd = "quillmarshs_banner";
    bool isTargetPlayStore = true;
    bool isTestAd = false;

    const std::string& GameId() const { return isTargetPlayStore ? playStoreID : appStoreID; }
};

}  // namespace Framework::AD
