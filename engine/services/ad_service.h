// The advertising service as the game sees it: placements that become ready, a show call per
// placement with one finish callback, and a banner. A desktop build runs the local simulation
// (simulated_ad_service.h); a phone build puts the vendor SDK behind the same interface.
//
// Every callback arrives on the main thread, from Update or from the call that caused it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class AdResult { Failed, Skipped, Finished };

// The outcomes of placements, for the one object that listens.
class AdListener {
public:
    virtual ~AdListener() = default;
    virtual void OnAdReady(std::string_view placementId) = 0;
    virtual void OnAdError(std::string_view message) = 0;
    virtual void OnAdStart(std::string_view placementId) = 0;
    virtual void OnAdFinish(std::string_view placementId, AdResult result) = 0;
};

enum class BannerPosition { TopCenter, BottomCenter };

// What the banner tells its shower; any of them may be empty.
struct BannerOptions {
    std::function<void()> onShow;
    std::function<void()> onHide;
    std::function<void()> onClick;
};

class AdService {
public:
    virtual ~AdService() = default;

    // Null stops the callbacks; a listener that goes away must do so first.
    virtual void SetListener(AdListener* listener) = 0;
    virtual void Initialize(std::string gameId, bool testMode) = 0;
    virtual bool IsReady(std::string_view placementId) const = 0;
    // A placement that is not ready fails at once (an error, then a finish with Failed).
    virtual void Show(std::string_view placementId) = 0;

    virtual void SetBannerPosition(BannerPosition position) = 0;
    // Shows the banner of a ready placement; nothing when it is not ready.
    virtual void ShowBanner(std::string_view placementId, BannerOptions options) = 0;
    // Hides the banner; destroyed, it must be shown anew (after loading) to come back.
    virtual void HideBanner(bool destroy) = 0;

    // Moves the service on by unscaled frame seconds and delivers what became due.
    virtual void Update(double seconds) = 0;
};

}  // namespace engine
