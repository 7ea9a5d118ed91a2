// A play on the real main loop: headless, a fixed frame clock, its own preference store, started
// the way --stage and --song start the game (straight into the play screen). A session may run on
// a copy of the assets with its own note chart, so that a test knows where every note is.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app_root/game_entry.h"
#include "app_root/launch_options.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/object/world.h"
#include "engine/render/renderer.h"
#include "engine/runtime/headless_driver.h"
#include "engine/ui/rect_transform.h"
#include "play/game_unit.h"
#include "play/ui_game.h"
#include "progress/game_mgr.h"
#include "tests/support/temp_folder.h"
#include "tests/ui/game_session.h"
#include "ui/ui_mgr.h"

namespace play_test {

using Framework::DEFINE::eColliderState;
using Framework::DEFINE::eComboGrade;
using Framework::DEFINE::stGameUnit;
using Framework::UI::UIGame;

struct PlaySetup {
    int stage = 1;
    int song = 1;
    std::optional<int> lanes;
    std::vector<int> items;
    bool autoplay = false;
    double fps = 60.0;
    double jitter = 0.0;
    std::filesystem::path assets = ui_test::kAssets;
    std::filesystem::path report;
    // Runs after the start-up, before the play screen opens: for owned items, options, note sync.
    std::function<void(Framework::GameMgr&)> progress;
};

// The lead-in at speed 2: a note reaches its zone this long after its slot is due.
constexpr double kTravelSeconds = 5.3515625 / 2.0;

// A note chart for song 1 in the two-lane layout: `lane0` and `lane1` list the notes of each lane
// as (slot, hold tenths); unit offset 1 (the stage's first element).
struct ChartNote {
    int slot = 0;
    int holdTenths = 0;
};

inline std::string ChartRow(int index, int direction, const std::vector<ChartNote>& notes) {
    std::vector<int> keys(301, 0), holds(301, 0);
    for (const ChartNote& note : notes) {
        keys[static_cast<std::size_t>(note.slot)] = 1;
        holds[static_cast<std::size_t>(note.slot)] = note.holdTenths;
    }
    auto values = [](const std::vector<int>& cells) {
        std::string text;
        for (int cell : cells) text += "<value>" + std::to_string(cell) + "</value>";
        return text;
    };
    return "<row><lndex>" + std::to_string(index) + "</lndex><LineGroup>0</LineGroup><Direction>" +
           std::to_string(direction) + "</Direction><ElementKey>" + values(keys) +
           "</ElementKey><ElementKeyPress>" + values(holds) + "</ElementKeyPress></row>";
}

inline std::string TwoLaneChart(const std::vector<ChartNote>& lane0, const std::vector<ChartNote>& lane1) {
    return R"(<?xml version="1.0" encoding="utf-8"?>
<table><file>NoteTable</file><colums>
<column name="lndex" type="u32"/><column name="LineGroup" type="u32"/><column name="Direction" type="u32"/>
<column name="ElementKey" type="u32[]"/><column name="ElementKeyPress" type="u32[]"/>
</colums><data>)" +
           ChartRow(10001, 1, lane0) + ChartRow(10002, 2, lane1) + "</data></table>\n";
}

class PlaySession {
public:
    explicit PlaySession(PlaySetup setup = {})
        : _setup(std::move(setup)), _driver(Options(_setup, _data.Path()), 1.0 / _setup.fps) {
        Framework::LaunchOptions launch;
        Framework::DirectPlay play;
        play.stage = _setup.stage;
        play.song = _setup.song;
        play.lanes = _setup.lanes;
        play.items = _setup.items;
        launch.directPlay = play;
        launch.autoplay = _setup.autoplay;
        launch.reportFile = _setup.report;
        Framework::RegisterGame(_driver.GetRuntime(), launch);
        _driver.Start();
        // Drawing is not under test here, and it is most of what a headless frame costs.
        if (engine::Renderer* renderer = engine::Renderer::Active()) renderer->SetEnabled(false);
        if (_setup.progress) _setup.progress(Framework::GameMgr::Instance());
    }

    engine::HeadlessDriver& Driver() { return _driver; }
    engine::World& World() { return _driver.GetWorld(); }
    engine::LogCapture& Log() { return _log; }
    const std::filesystem::path& DataFolder() const { return _data.Path(); }
    double Step() const { return 1.0 / _setup.fps; }
    double Now() { return _driver.GetWorld().Time().Time(); }

    UIGame* Screen() {
        Framework::UI::UIMgr* ui = Framework::UI::UIMgr::RegisteredInstance();
        return ui ? ui->CurrentUI<UIGame>() : nullptr;
    }
    void Frames(std::uint64_t count) { _driver.RunFrames(count); }
    bool RunUntil(const std::function<bool()>& done, std::uint64_t maxFrames) {
        return _driver.RunUntil(done, maxFrames);
    }
    // Through the count-down to the first frame of play.
    void StartPlay() {
        ASSERT_TRUE(RunUntil([this] { return Screen() && Screen()->GameStarted(); }, 600))
            << "play did not start";
    }
    // Frames until the play clock reads `elapsed` seconds (the first frame at or after it).
    void RunToElapsed(double elapsed) {
        ASSERT_TRUE(RunUntil([&] { return Now() - Screen()->StartTime() >= elapsed - 1e-9; }, 100000));
    }
    void RunToEnd(std::uint64_t maxFrames = 200000) {
        ASSERT_TRUE(RunUntil([this] { return Screen() && Screen()->LastScore().has_value(); }, maxFrames))
            << "the stage did not end; the log ends with:" << LogTail(30);
    }

    // The moment (play clock) at which a note of `slot` stands on its zone's centre.
    static double DueAtZone(int slot) { return slot / 10.0 + kTravelSeconds; }
    const stGameUnit* Note(int lane, int slot) { return Screen()->NoteAt(lane, slot); }
    float DistanceToZone(int lane, int slot) {
        const stGameUnit* note = Note(lane, slot);
        return std::fabs(note->_unitObject.Get()->LocalPosition().x -
                         Screen()->GoalNode(lane / 2)->LocalPosition().x);
    }

    engine::Vec2 KeyCentre(int lane) {
        const auto corners = engine::RectTransform::Of(*Screen()->KeyNode(lane)).CanvasCorners();
        return {(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f};
    }
    // A finger on a lane's key, read at the next frame.
    void FingerDown(int finger, int lane) {
        engine::Input::Active()->InjectTouchDown(finger, KeyCentre(lane));
    }
    void FingerUp(int finger, int lane) { engine::Input::Active()->InjectTouchUp(finger, KeyCentre(lane)); }

    std::string LogTail(std::size_t count) const {
        const auto& lines = _log.Lines();
        std::string tail;
        for (std::size_t i = lines.size() > count ? lines.size() - count : 0; i < lines.size(); ++i) {
            tail += "\n  " + lines[i].text;
        }
        return tail;
    }

private:
    static engine::RuntimeOptions Options(const PlaySetup& setup, const std::filesystem::path& data) {
        engine::RuntimeOptions options;
        options.dataFolder = data;
        options.assetsRoot = setup.assets;
        options.deltaJitter = setup.jitter;
        return options;
    }

    PlaySetup _setup;
    testing_support::TempFolder _data;
    engine::LogCapture _log;
    engine::HeadlessDriver _driver;
};

}  // namespace play_test
