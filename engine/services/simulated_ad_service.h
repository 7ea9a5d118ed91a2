// The advertising service of desktop builds: a local simulation that behaves like a vendor SDK,
// so the game's ad flows can be played and tested without a network.
//
//   - After Initialize every placement is loading; it is ready `loadSeconds` later.
//   - Show plays a full-screen video: a countdown of `videoSeconds`, skippable once
//     `skipAfterSeconds` have passed. It ends Finished when the countdown runs out, Skipped when
//     the player skips; a placement that is not ready, or a show made to fail, ends Failed at once.
//   - A shown placement loads again (`loadSeconds`) and is announced ready when it is back.
//   - While a video shows, no placement is ready.
//   - The banner shows a ready placement at its position, reports show, hide and click, and,
//     destroyed, has to load again.
//
// This class is only the state machine, moved on by Update; SimulatedAdView draws it.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/services/ad_service.h"

namespace engine {

struct SimulatedAdSettings {
    double loadSeconds = 1.5;
    double videoSeconds = 6.0;
    double skipAfterSeconds = 2.0;
};

class SimulatedAdService final : public AdService {
public:
    explicit SimulatedAdService(SimulatedAdSettings settings = {}) : _settings(settings) {}

    void SetListener(AdListener* listener) override { _listener = listener; }
    void Initialize(std::string gameId, bool testMode) override;
    bool IsReady(std::string_view placementId) const override;
    void Show(std::string_view placementId) override;
    void SetBannerPosition(BannerPosition position) override { _bannerPosition = position; }
    void ShowBanner(std::string_view placementId, BannerOptions options) override;
    void HideBanner(bool destroy) override;
    void Update(double seconds) override;

    // The player's side: the view's buttons, and tests.
    // Skips the video on screen once skipping is offered; false (and nothing) otherwise.
    bool Skip();
    void ClickBanner();
    // The next Show fails, as a video that cannot be played does.
    void FailNextShow() { _failNextShow = true; }

    const SimulatedAdSettings& Settings() const { return _settings; }
    // Takes effect from the next load and the next video.
    void SetSettings(SimulatedAdSettings settings) { _settings = settings; }
    bool IsInitialized() const { return _initialized; }
    const std::string& GameId() const { return _gameId; }
    bool TestMode() const { return _testMode; }

    bool IsShowingVideo() const { return !_videoPlacement.empty(); }
    double VideoSecondsLeft() const;
    bool CanSkip() const { return IsShowingVideo() && _videoElapsed >= _settings.skipAfterSeconds; }

    bool IsBannerVisible() const { return _bannerVisible; }
    const std::string& BannerPlacement() const { return _bannerPlacement; }
    BannerPosition GetBannerPosition() const { return _bannerPosition; }

private:
    struct Reload {
        double readyAt = 0.0;
        bool announced = false;
    };
    bool IsLoaded(std::string_view placementId) const;
    void StartReload(const std::string& placementId);
    void Fail(std::string_view placementId, std::string_view why);
    void EndVideo(AdResult result);
    void AnnounceReloaded();

    SimulatedAdSettings _settings;
    AdListener* _listener = nullptr;
    bool _initialized = false;
    std::string _gameId;
    bool _testMode = false;
    double _clock = 0.0;  // seconds since Initialize
    // Placements shown (or whose banner was destroyed) load again; all others load once, at start.
    std::map<std::string, Reload, std::less<>> _reloads;
    bool _failNextShow = false;

    std::string _videoPlacement;
    double _videoElapsed = 0.0;

    BannerPosition _bannerPosition = BannerPosition::TopCenter;
    bool _bannerVisible = false;
    std::string _bannerPlacement;
    BannerOptions _bannerOptions;
};

}  // namespace engine
