/*
 * Builds the failure screen from a canvas, a filling panel and one label, all below the node it is
 * given. It needs none of the managers, so it works after any of them has failed to start.
 */
#include "app/startup_notice.h"

#include <string>

#include "engine/object/node.h"
#include "engine/services/overlay_builder.h"
#include "engine/ui/text.h"

namespace Framework::GameApp {
namespace {

constexpr int kNoticeSortingOrder = 1000;
constexpr int kNoticeTextSize = 26;
// Alpha is 1, so the panel fully covers what is drawn behind it.
constexpr engine::Color kBackground{0.08f, 0.09f, 0.12f, 1.0f};
constexpr engine::Color kTextColor{1.0f, 0.86f, 0.55f, 1.0f};

}  // namespace

void ShowStartupFailure(engine::Node& root, std::string_view reason) {
    engine::Node& canvas = engine::overlay::AddCanvas(root, "StartupFailure", kNoticeSortingOrder);
    engine::overlay::AddPanel(canvas, "img_background", kBackground, engine::OverlayPlace::Fill());
    // Wrapping lets a long reason run over several lines inside the 1240 by 120 box.
    engine::overlay::AddLabel(canvas, "txt_reason", "Nuklets could not start: " + std::string(reason),
                              kNoticeTextSize, kTextColor,
                              engine::OverlayPlace::At({0.0f, 0.0f}, {1240.0f, 120.0f}))
        .SetWrap(true);
    canvas.SetActive(true);
}

}  // namespace Framework::GameApp
