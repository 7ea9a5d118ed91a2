// The stage map on the real main loop: a game session taken from the title to the map by a tap on
// "Tap to start", with the progress a test sets up at the title (as if the store held it), and
// touches and keys on the map's own template.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "engine/object/node.h"
#include "engine/ui/rect_transform.h"
#include "progress/game_mgr.h"
#include "stage/ui_stage.h"
#include "tests/ui/game_session.h"
#include "ui/ui_mgr.h"

namespace stage_test {

using Framework::GameMgr;
using Framework::UI::UIStage;
using ui_test::GameSession;

inline constexpr engine::Vec2 kTapToStart{0.0f, -196.0f};
// The map's marker shows 1.5 s after a refresh; a little more at 60 frames a second.
inline constexpr int kMarkerFrames = 95;

class StageMapSession {
public:
    using Progress = std::function<void(GameMgr&)>;

    explicit StageMapSession(const std::filesystem::path& assets = ui_test::kAssets) : game(assets) {}

    // Title, then the progress, then the tap that leads to the map; the map has entered.
    UIStage* EnterMap(const Progress& progress = {}) {
        game.ReachTitle();
        if (progress) progress(GameMgr::Instance());
        game.Tap(kTapToStart);
        EXPECT_GT(game.FramesUntilScene(ui_test::SceneID::STAGE), 0) << "the title did not lead to the map";
        game.Frames(1);
        game.Calls().clear();
        return Map();
    }
    UIStage* Map() { return game.UI().CurrentUI<UIStage>(); }

    // The centre of a node's rectangle on the canvas.
    static engine::Vec2 CentreOf(engine::Node& node) {
        const auto corners = engine::RectTransform::Of(node).CanvasCorners();
        return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    }
    // A tap at the centre of the control `name` of the top popup, or of the map.
    void TapControl(std::string_view name) {
        engine::Node* control = FindAnywhere(name);
        ASSERT_NE(control, nullptr) << "no control " << name;
        game.Tap(CentreOf(*control));
    }
    // A tap on option `index` of an open drop-down list.
    void TapOption(engine::Node& list, int index) {
        engine::Node* row = list.FindInSubtree("Item " + std::to_string(index));
        ASSERT_NE(row, nullptr) << "no option " << index;
        game.Tap(CentreOf(*row));
    }
    engine::Node* FindAnywhere(std::string_view name) {
        if (Framework::UI::UIPopupBase* top = game.UI().TopPopup()) {
            if (engine::Node* found = top->FindControl(name)) return found;
        }
        UIStage* map = Map();
        return map ? map->FindControl(name) : nullptr;
    }
    void TapElement(int unit) { TapControl("element_" + std::to_string(unit)); }
    void TapTwice(std::string_view name) {
        TapControl(name);
        TapControl(name);
    }
    // Whether the map asked the UI manager for the popup: it is open, or its class is missing.
    bool AskedFor(std::string_view popup) {
        return game.Log().Contains(std::string(popup) + " type is null") ||
               game.UI().FindUIPopup("Framework.UI." + std::string(popup)) != nullptr;
    }
    std::string TopPopupID() {
        Framework::UI::UIPopupBase* top = game.UI().TopPopup();
        return top ? std::string(top->UIID()) : std::string();
    }

    GameSession game;
};

}  // namespace stage_test
