#include "ads/ad_mgr.h"

#include <utility>

#include "app/define/string_define.h"
#include "app/define/ui_message.h"
#include "engine/core/log.h"
#include "engine/object/node.h"
#include "engine/object/world.h"
#include "engine/services/platform_services.h"
#include "engine/services/simulation_texts.h"
#include "progress/game_mgr.h"
#include "tables/table_helper.h"
#include "ui/localization_mgr.h"

namespace Framework::AD {
namespace {

using DEFINE::UI_MESSAGE;

constexpr double kBannerPollSeconds = 0.5;

// The simulated vendor screens in the player's language, in the order of their string ids.
engine::SimulationTexts SimulationTexts() {
    engine::SimulationTexts texts;
    std::string* const fields[] = {&texts.banner,      &texts.videoTitle,  &texts.videoNote,
                                   &texts.skip,        &texts.reviewTitle, &texts.reviewBody,
                                   &texts.reviewLater, &texts.reviewRate};
    int id = DEFINE::STRING_DEFINE::STRING_SIMULATION_FIRST;
    for (std::string* field : fields) {
        // Without the string table (a bare test world) the vendor screens keep their English.
        if (Table::TableHelper::GetStringTable(id))
            *field = Localization::LocalizationMgr::Instance().GetStringByStringTable(id);
        ++id;
    }
    return texts;
}

}  // namespace

bool ADMgr::Initialize(engine::Node* refParent) {
    if (!ValidateComponent(refParent)) return false;
    SetHideFlags(engine::HideFlags::None);
    engine::AdService& ads = Services().Ads();
    ads.SetListener(this);
    ads.Initialize(_settings.GameId(), _settings.isTestAd);
    ads.SetBannerPosition(engine::BannerPosition::TopCenter);
    LocalizeSimulations();
    UI::UIOutlets::PlugAds(*this);
    return true;
}

void ADMgr::Terminate() {
    ReleaseComponent();
    HideAndDestroyBanner();
}

void ADMgr::OnDestroy() {
    // The service outlives this manager: it must not call back into a manager that is gone.
    if (engine::PlatformServices* services = _services.Get()) services->Ads().SetListener(nullptr);
    ComponentSingleton::OnDestroy();
}

void ADMgr::LocalizeSimulations() {
    Services().SetSimulationTexts(SimulationTexts());
}

engine::PlatformServices& ADMgr::Services() {
    if (!_services) _services = &engine::PlatformServices::Of(GetWorld());
    return *_services.Get();
}

void ADMgr::PlayRewardedVideoAd(UI::UIBase* callUI) {
    PlayVideo(_settings.rewardedVideoAd, callUI);
}

void ADMgr::PlayInterstitialAd(UI::UIBase* callUI) {
    PlayVideo(_settings.interStiltialAd, callUI);
}

void ADMgr::PlayVideo(const std::string& placementId, UI::UIBase* callUI) {
    engine::AdService& ads = Services().Ads();
    if (!ads.IsReady(placementId)) return;
    _callUI = callUI;
    ads.Show(placementId);
}

void ADMgr::OnAdFinish(std::string_view placementId, engine::AdResult result) {
    // Cleared before the screen hears of it, so that it may ask for the next ad right away.
    UI::UIBase* caller = std::exchange(_callUI, {}).Get();
    const auto tell = [caller](int nMessage) {
        if (caller) caller->ReceiveMessage(nMessage, "", 0);
    };
    if (result != engine::AdResult::Finished) {
        tell(UI_MESSAGE::UI_MESSAGE_AD_FAILED);
    } else if (placementId == _settings.rewardedVideoAd) {
        engine::LogInfo("Reward The Player");
        tell(UI_MESSAGE::UI_MESSAGE_AD_REWARDAD);
    } else if (placementId == _settings.interStiltialAd) {
        engine::LogInfo("Finished interstitial");
        tell(UI_MESSAGE::UI_MESSAGE_AD_FAILED);
    }
}

void ADMgr::PlayBannerAd(UI::UIBase* callUI) {
    _callUI = callUI;
    StartRoutine(std::string(kBannerRoutine), ShowBannerWhenReady());
}

engine::BannerOptions ADMgr::BannerCallbacks() {
    return {[] { engine::LogInfo("Show Banner"); }, [] { engine::LogInfo("Hide Banner"); },
            [] { engine::LogInfo("OnBannerClick"); }};
}

engine::Routine ADMgr::ShowBannerWhenReady() {
    while (!Services().Ads().IsReady(_settings.bannerAd)) co_await engine::WaitSeconds{kBannerPollSeconds};
    Services().Ads().ShowBanner(_settings.bannerAd, BannerCallbacks());
}

void ADMgr::SetBannerVisible(bool bShow) {
    engine::AdService& ads = Services().Ads();
    if (bShow) {
        ads.ShowBanner(_settings.bannerAd, BannerCallbacks());
    } else {
        ads.HideBanner(false);
    }
}

void ADMgr::HideAndDestroyBanner() {
    engine::World* world = engine::World::Active();
    if (engine::PlatformServices* services = world ? engine::PlatformServices::Find(*world) : nullptr) {
        services->Ads().HideBanner(true);
    }
}

void ADMgr::ShowReview() {
    // A flow under way (its dialog open, say) is not asked for twice.
    if (GameMgr::Instance().ShowReview() || IsRoutineRunning(kReviewRoutine)) return;
    StartRoutine(std::string(kReviewRoutine), RequireRate());
}

// Waits until a review step is done. A named awaitable: GCC 12 mishandles a temporary one whose
// condition owns something (it destroys it twice).
engine::Routine ADMgr::WaitForReview(std::shared_ptr<const engine::ReviewOperation> operation) {
    engine::WaitUntil done{[operation] { return operation->IsDone(); }};
    co_await done;
}

engine::Routine ADMgr::RequireRate() {
    const auto request = Services().Reviews().RequestReviewFlow();
    co_await WaitForReview(request);
    if (!request->Outcome()) {
        engine::LogInfo("ADMgr requireRate - request failed: " + request->Outcome().GetError().Describe());
        co_return;
    }
    const engine::ReviewInfo playReviewInfo = request->Info();
    const auto launch = Services().Reviews().LaunchReviewFlow(playReviewInfo);
    co_await WaitForReview(launch);
    if (!launch->Outcome()) {
        engine::LogInfo("ADMgr requireRate - launch failed: " + launch->Outcome().GetError().Describe());
        co_return;
    }
    // Save logs its own failure, and the review has been shown either way.
    (void)GameMgr::Instance().SaveReview();
}

}  // namespace Framework::AD
