#include "engine/services/simulated_ad_view.h"

#include <cmath>
#include <string>

#include "engine/object/node.h"
#include "engine/object/world.h"
#include "engine/services/overlay_builder.h"
#include "engine/services/simulated_ad_service.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

constexpr Color kVideoBackground{0.06f, 0.08f, 0.11f, 1.0f};
constexpr Color kBannerBackground{0.16f, 0.36f, 0.62f, 1.0f};
constexpr Color kLight{0.95f, 0.96f, 0.98f, 1.0f};
constexpr Color kDim{0.62f, 0.66f, 0.72f, 1.0f};
// A phone banner of 320 x 50 points, at the scale of a 720-unit-high canvas.
constexpr Vec2 kBannerSize{640.0f, 100.0f};

}  // namespace

SimulatedAdView::SimulatedAdView(Node& parent, SimulatedAdService& ads) : _ads(ads) {
    BuildVideo(parent);
    BuildBanner(parent);
}

void SimulatedAdView::BuildVideo(Node& parent) {
    Node& video = overlay::AddCanvas(parent, "AdSimulation.Video", kVideoOrder);
    overlay::AddPanel(video, "img_backdrop", kVideoBackground, OverlayPlace::Fill());
    _videoTitle =
        &overlay::AddLabel(video, "txt_title", "", 40, kLight, OverlayPlace::At({0, 150}, {1100, 60}));
    overlay::AddLabel(video, "txt_note", "A simulated ad: nothing is shown, nothing is tracked.", 24, kDim,
                      OverlayPlace::At({0, 90}, {1100, 40}));
    _countdown =
        &overlay::AddLabel(video, "txt_countdown", "", 120, kLight, OverlayPlace::At({0, -40}, {400, 160}));
    OverlayPlace corner{{1.0f, 1.0f}, {1.0f, 1.0f}, {-32.0f, -32.0f}, {200.0f, 72.0f}, false};
    _skip = &overlay::AddButton(video, "btn_skip", "Skip", corner, [this] { _ads.Skip(); }).GetNode();
    _video = &video;
}

void SimulatedAdView::BuildBanner(Node& parent) {
    Node& banner = overlay::AddCanvas(parent, "AdSimulation.Banner", kBannerOrder);
    // The canvas itself lets touches through; only the banner's own rectangle takes them.
    Node& frame = overlay::AddButton(banner, "btn_banner", "Banner ad (simulated)",
                                     OverlayPlace::At({}, kBannerSize), [this] { _ads.ClickBanner(); })
                      .GetNode();
    frame.GetComponent<Image>()->SetColor(kBannerBackground);
    frame.FindChild("txt_label")->GetComponent<Text>()->SetColor(kLight);
    _bannerFrame = &frame;
    _banner = &banner;
}

void SimulatedAdView::Sync() {
    SyncVideo();
    SyncBanner();
}

void SimulatedAdView::SyncVideo() {
    Node* video = _video.Get();
    if (!video) return;
    video->SetActive(_ads.IsShowingVideo());
    if (!_ads.IsShowingVideo()) return;
    std::string title = "Video ad '" + _ads.VideoPlacement() + "'";
    if (_ads.TestMode()) title += " - test mode";
    if (Text* label = _videoTitle.Get()) label->SetText(std::move(title));
    if (Text* label = _countdown.Get())
        label->SetText(std::to_string(static_cast<int>(std::ceil(_ads.VideoSecondsLeft()))));
    if (Node* skip = _skip.Get()) skip->SetActive(_ads.CanSkip());
}

void SimulatedAdView::SyncBanner() {
    Node* banner = _banner.Get();
    Node* frame = _bannerFrame.Get();
    if (!banner || !frame) return;
    banner->SetActive(_ads.IsBannerVisible());
    // Whatever edge was asked, the stand-in banner hangs from the bottom centre: the top strip of
    // a landscape window holds the screens' titles, which a real phone banner leaves to the
    // status bar's side of the screen.
    RectTransform& rect = RectTransform::Of(*frame);
    const Vec2 edge{0.5f, 0.0f};
    rect.SetAnchors(edge, edge);
    rect.SetPivot(edge);
    rect.SetAnchoredPosition({});
}

void SimulatedAdView::Remove() {
    if (Node* node = _video.Get()) node->GetWorld().Destroy(*node);
    if (Node* node = _banner.Get()) node->GetWorld().Destroy(*node);
}

}  // namespace engine
