/*
 * Plays the part of an ad network using nothing but a clock that Update moves on. Initialize
 * starts the clock, and a placement counts as loaded once the clock reaches its ready time. Show
 * starts a video, which ends in Update when its time is up or earlier through Skip; either way
 * EndVideo starts a reload and reports the result. Banners share the load times but not the video
 * state.
 */
#include "engine/services/simulated_ad_service.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "engine/core/log.h"

namespace engine {
namespace {

void Call(const std::function<void()>& callback) {
    if (callback) callback();
}

}  // namespace

void SimulatedAdService::Initialize(std::string gameId, bool testMode) {
    _initialized = true;
    _gameId = std::move(gameId);
    _testMode = testMode;
    // Restarting the clock and dropping the reloads makes every placement wait the full load time
    // again.
    _clock = 0.0;
    _reloads.clear();
    std::ostringstream line;
    line << "AdSimulation - initialised for game '" << _gameId << "'" << (_testMode ? " in test mode" : "")
         << "; placements are ready in " << _settings.loadSeconds << " s";
    LogInfo(line.str());
}

bool SimulatedAdService::IsLoaded(std::string_view placementId) const {
    const auto reload = _reloads.find(placementId);
    // A placement without a reload entry is on its first load, counted from Initialize at clock
    // zero. With a load time of 3 s it is ready at 3; if its video ends at 20, the entry moves
    // that to 23.
    const double readyAt = reload != _reloads.end() ? reload->second.readyAt : _settings.loadSeconds;
    return _clock >= readyAt;
}

bool SimulatedAdService::IsReady(std::string_view placementId) const {
    // No placement is ready during a video, so a second Show fails instead of replacing the one
    // that plays.
    return _initialized && !IsShowingVideo() && IsLoaded(placementId);
}

void SimulatedAdService::Show(std::string_view placementId) {
    if (!IsReady(placementId)) {
        Fail(placementId, "is not ready");
        return;
    }
    // Works once, and only on a placement that was ready: a Show refused above leaves the flag
    // set. The reload starts before the listener is told, so the placement is already loading
    // again when the callbacks run.
    if (_failNextShow) {
        _failNextShow = false;
        StartReload(std::string(placementId));
        Fail(placementId, "could not be played");
        return;
    }
    _videoPlacement = std::string(placementId);
    _videoElapsed = 0.0;
    if (_listener) _listener->OnAdStart(placementId);
}

void SimulatedAdService::Fail(std::string_view placementId, std::string_view why) {
    const std::string message =
        "AdSimulation - placement '" + std::string(placementId) + "' " + std::string(why);
    LogInfo(message);
    if (!_listener) return;
    _listener->OnAdError(message);
    _listener->OnAdFinish(placementId, AdResult::Failed);
}

double SimulatedAdService::VideoSecondsLeft() const {
    return IsShowingVideo() ? std::max(0.0, _settings.videoSeconds - _videoElapsed) : 0.0;
}

bool SimulatedAdService::Skip() {
    if (!CanSkip()) return false;
    EndVideo(AdResult::Skipped);
    return true;
}

void SimulatedAdService::EndVideo(AdResult result) {
    // The state is settled before the listener hears of it, so it may show the next ad at once.
    const std::string placement = std::exchange(_videoPlacement, {});
    // `placement` is a local copy, so the id handed to the listener stays valid even if a Show
    // from that callback overwrites _videoPlacement.
    StartReload(placement);
    if (_listener) _listener->OnAdFinish(placement, result);
}

void SimulatedAdService::StartReload(const std::string& placementId) {
    _reloads[placementId] = Reload{_clock + _settings.loadSeconds, false};
}

void SimulatedAdService::ShowBanner(std::string_view placementId, BannerOptions options) {
    // Asks IsLoaded rather than IsReady, so a banner can come up while a video plays.
    if (!_initialized || !IsLoaded(placementId)) {
        LogInfo("AdSimulation - banner '" + std::string(placementId) + "' is not ready");
        return;
    }
    _bannerVisible = true;
    _bannerPlacement = std::string(placementId);
    _bannerOptions = std::move(options);
    Call(_bannerOptions.onShow);
}

void SimulatedAdService::HideBanner(bool destroy) {
    if (_bannerVisible) {
        _bannerVisible = false;
        Call(_bannerOptions.onHide);
    }
    // A banner that is only hidden keeps its placement and needs no reload. Destroying one that is
    // already hidden skips onHide but still starts the reload.
    if (!destroy || _bannerPlacement.empty()) return;
    StartReload(std::exchange(_bannerPlacement, {}));
    _bannerOptions = {};
}

void SimulatedAdService::ClickBanner() {
    if (_bannerVisible) Call(_bannerOptions.onClick);
}

void SimulatedAdService::Update(double seconds) {
    if (!_initialized) return;
    _clock += seconds;
    if (IsShowingVideo()) {
        _videoElapsed += seconds;
        // Time beyond the video's length is dropped: a video started from the finish callback
        // begins at zero and first gains time in the next Update.
        if (_videoElapsed >= _settings.videoSeconds) EndVideo(AdResult::Finished);
    }
    AnnounceReloaded();
}

void SimulatedAdService::AnnounceReloaded() {
    for (auto& [placement, reload] : _reloads) {
        if (reload.announced || _clock < reload.readyAt) continue;
        // Set before the call, because a Show from OnAdReady may start a new reload in this same
        // entry; setting it afterwards would mark that reload as announced too.
        reload.announced = true;
        if (_listener) _listener->OnAdReady(placement);
    }
}

}  // namespace engine
