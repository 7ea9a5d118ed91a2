// Framework::AD::ADMgr: the game's one gateway to the advertising service (rewarded video,
// interstitial, banner) and the store's review service.
//
// A screen asks for an ad and passes itself; when the ad ends, the screen hears the outcome
// through its ReceiveMessage: UI_MESSAGE_AD_REWARDAD for a finished rewarded video,
// UI_MESSAGE_AD_FAILED for a skipped or failed ad and for a finished interstitial. An ad that is
// not ready is not shown and reports nothing. One screen waits at a time; a newer request takes
// the place of the one before.
//
// The review is requested until a launch succeeds once; that is saved in the progress store, so
// the game never asks again.
#pragma once

#include <memory>
#include <string_view>

#include "ads/ad_settings.h"
#include "app/component_singleton.h"
#include "app/i_common_mgr.h"
#include "engine/object/handle.h"
#include "engine/routine/routine.h"
#include "engine/services/ad_service.h"
#include "engine/services/review_service.h"
#include "ui/ui_base.h"
#include "ui/ui_outlets.h"

namespace engine {
class PlatformServices;
}

namespace Framework::AD {

class ADMgr final : public Misc::ComponentSingleton<ADMgr>,
                    public Interface::ICommonMgr,
                    public engine::AdListener,
                    public UI::IUIAds {
public:
    static constexpr std::string_view kTypeName = "Framework.AD.ADMgr";
    std::string_view TypeName() const override { return kTypeName; }

    // Takes effect at the next Initialize.
    void SetSettings(ADSettings settings) { _settings = std::move(settings); }
    const ADSettings& Settings() const { return _settings; }

    // Attaches under the root, listens to the ad service and starts it with the chosen game id,
    // the banner at the top centre; becomes the screens' ad manager.
    bool Initialize(engine::Node* refParent) override;
    // Gives the simulated vendor screens their words in the running language (Initialize does).
    void LocalizeSimulations();
    // Releases the manager, then hides and destroys the banner.
    void Terminate() override;
    void OnDestroy() override;

    // callUI (or nobody, for null) waits for the outcome; nothing happens when the ad is not ready.
    void PlayRewardedVideoAd(UI::UIBase* callUI) override;
    void PlayInterstitialAd(UI::UIBase* callUI);
    // Shows the banner once its placement is ready, testing every 0.5 s. callUI takes the waiting
    // slot, as the ads do.
    void PlayBannerAd(UI::UIBase* callUI);
    void PlayBannerAd(UI::UIBase& callUI) override { PlayBannerAd(&callUI); }
    // Shows the banner, or hides it without destroying it.
    void SetBannerVisible(bool bShow);
    // Starts the review flow unless the player was asked successfully before (or a flow runs).
    void ShowReview() override;
    // The shutdown's last word on ads: works whether or not a manager is still there.
    static void HideAndDestroyBanner();

    // The advertising service's callbacks; only the finish matters.
    void OnAdReady(std::string_view /*placementId*/) override {}
    void OnAdError(std::string_view /*message*/) override {}
    void OnAdStart(std::string_view /*placementId*/) override {}
    void OnAdFinish(std::string_view placementId, engine::AdResult result) override;

    static constexpr std::string_view kBannerRoutine = "ShowBannerWhenReady";
    static constexpr std::string_view kReviewRoutine = "requireRate";

private:
    engine::PlatformServices& Services();
    void PlayVideo(const std::string& placementId, UI::UIBase* callUI);
    static engine::BannerOptions BannerCallbacks();
    engine::Routine ShowBannerWhenReady();
    engine::Routine RequireRate();
    static engine::Routine WaitForReview(std::shared_ptr<const engine::ReviewOperation> operation);

    ADSettings _settings;
    // Weak: a screen that went while its ad ran hears nothing.
    engine::Handle<UI::UIBase> _callUI;
    engine::Handle<engine::PlatformServices> _services;
};

}  // namespace Framework::AD
