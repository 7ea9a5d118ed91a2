/*
 * Builds two canvases, one for the video and one for the banner, and keeps handles to the nodes
 * and labels that change later. State comes in through Sync, which asks the service what to show;
 * clicks go back to it through handlers that capture this view. The view must therefore stay alive
 * and at its address while its buttons can be clicked.
 */
#include "engine/services/simulated_ad_view.h"

#include <cmath>
#include <string>
#include <utility>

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

SimulatedAdView::SimulatedAdView(Node& parent, SimulatedAdService& ads, const SimulationTexts& texts)
    : _ads(ads) {
    BuildVideo(parent);
    BuildBanner(parent);
    // Last, because the labels are built empty and their handles are only set by the two builders.
    // The canvases get their visibility from the first Sync.
    SetTexts(texts);
}

void SimulatedAdView::SetTexts(const SimulationTexts& texts) {
    // The countdown is not in this list: SyncVideo writes its number.
    for (auto [label, text] :
         {std::pair{&_videoTitle, &texts.videoTitle}, std::pair{&_videoNote, &texts.videoNote},
          std::pair{&_skipLabel, &texts.skip}, std::pair{&_bannerLabel, &texts.banner}})
        if (Text* found = label->Get()) found->SetText(*text);
}

void SimulatedAdView::BuildVideo(Node& parent) {
    Node& video = overlay::AddCanvas(parent, "AdSimulation.Video", kVideoOrder);
    overlay::AddPanel(video, "img_backdrop", kVideoBackground, OverlayPlace::Fill());
    _videoTitle =
        &overlay::AddLabel(video, "txt_title", "", 40, kLight, OverlayPlace::At({0, 150}, {1100, 60}));
    _videoNote = &overlay::AddLabel(video, "txt_note", "", 24, kDim, OverlayPlace::At({0, 90}, {1100, 40}));
    _countdown =
        &overlay::AddLabel(video, "txt_countdown", "", 120, kLight, OverlayPlace::At({0, -40}, {400, 160}));
    OverlayPlace corner{{1.0f, 1.0f}, {1.0f, 1.0f}, {-32.0f, -32.0f}, {200.0f, 72.0f}, false};
    Button& skip = overlay::AddButton(video, "btn_skip", "", corner, [this] { _ads.Skip(); });
    _skip = &skip.GetNode();
    _skipLabel = &overlay::ButtonLabel(skip);
    _video = &video;
}

void SimulatedAdView::BuildBanner(Node& parent) {
    Node& banner = overlay::AddCanvas(parent, "AdSimulation.Banner", kBannerOrder);
    // The canvas itself lets touches through; only the banner's own rectangle takes them.
    Button& button = overlay::AddButton(banner, "btn_banner", "", OverlayPlace::At({}, kBannerSize),
                                        [this] { _ads.ClickBanner(); });
    Node& frame = button.GetNode();
    // Needs the image and the label that AddButton supplies; neither pointer is checked here.
    frame.GetComponent<Image>()->SetColor(kBannerBackground);
    _bannerLabel = &overlay::ButtonLabel(button);
    _bannerLabel.Get()->SetColor(kLight);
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
    // Rounded up, so 5.2 seconds left reads 6 and 0.3 still reads 1; 0 appears only when no time
    // is left.
    if (Text* label = _countdown.Get())
        label->SetText(std::to_string(static_cast<int>(std::ceil(_ads.VideoSecondsLeft()))));
    if (Node* skip = _skip.Get()) skip->SetActive(_ads.CanSkip());
}

void SimulatedAdView::SyncBanner() {
    Node* banner = _banner.Get();
    Node* frame = _bannerFrame.Get();
    if (!banner || !frame) return;
    banner->SetActive(_ads.IsBannerVisible());
    const bool top = _ads.GetBannerPosition() == BannerPosition::TopCenter;
    RectTransform& rect = RectTransform::Of(*frame);
    // Anchors and pivot share one point, so a zero offset puts the banner flush with its edge.
    // With a centred pivot, half its height of 100 would lie outside the canvas. Every position
    // but TopCenter goes to the bottom.
    const Vec2 edge{0.5f, top ? 1.0f : 0.0f};
    rect.SetAnchors(edge, edge);
    rect.SetPivot(edge);
    rect.SetAnchoredPosition({});
}

void SimulatedAdView::Remove() {
    if (Node* node = _video.Get()) node->GetWorld().Destroy(*node);
    if (Node* node = _banner.Get()) node->GetWorld().Destroy(*node);
}

}  // namespace engine
