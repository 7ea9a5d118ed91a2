// Framework::UI::IRewardPopup: what a screen hands the reward popup it opens after a rewarded
// video: the item and how many of it the player gets.
#pragma once

#include <string_view>

namespace Framework::UI {

class IRewardPopup {
public:
    static constexpr std::string_view kPopupName = "UIPopupADReward";

    virtual void InitData(int nItemIDX, int nCount) = 0;

protected:
    ~IRewardPopup() = default;
};

}  // namespace Framework::UI
