// The whole game on the real main loop for scene and UI tests: headless at 60 frames a second,
// its own preference store, the scene and UI managers started as the application root starts
// them, and the sound and ad managers replaced by a recorder. A session may run on a copy of the
// assets that adds test popups or leaves a template out.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app_root/game_app.h"
#include "app_root/game_entry.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/object/world.h"
#include "engine/render/renderer.h"
#include "engine/runtime/headless_driver.h"
#include "scenes/scene_mgr.h"
#include "tests/support/temp_folder.h"
#include "ui/ui_mgr.h"
#include "ui/ui_outlets.h"

namespace ui_test {

inline const std::filesystem::path kAssets = std::filesystem::path(NUKLETS_SOURCE_DIR) / "assets";

using Framework::Scene::SceneID;
using Framework::Scene::SceneMgr;
using Framework::UI::UIMgr;

// Stands in for the sound and ad managers and writes down what the screens ask of them.
class ManagerRecorder final : public engine::Component,
                              public Framework::UI::IUISound,
                              public Framework::UI::IUIAds {
public:
    static constexpr std::string_view kTypeName = "Tests.ManagerRecorder";
    std::string_view TypeName() const override { return kTypeName; }

    void PlayClickSound() override { calls.push_back("click"); }
    bool SoundPlay(std::shared_ptr<const engine::AudioClip> audioClip, bool bOneShot, bool bBGM) override {
        calls.push_back(std::string(bBGM ? "music " : "effect ") + audioClip->Name() +
                        (bOneShot ? " once" : " loop"));
        return true;
    }
    void SoundStop2D(bool bgm) override { calls.push_back(bgm ? "stop music" : "stop effects"); }
    void PlayBannerAd(Framework::UI::UIBase& callUI) override {
        calls.push_back("banner for " + std::string(callUI.UIID()));
    }
    void PlayRewardedVideoAd(Framework::UI::UIBase* callUI) override {
        calls.push_back("rewarded video for " + std::string(callUI ? callUI->UIID() : "nobody"));
    }
    void ShowReview() override { calls.push_back("review"); }

    std::vector<std::string> calls;
};

// A copy of the game's assets (links to the real files) with extra or missing files.
class AssetsCopy {
public:
    AssetsCopy() { Mirror(kAssets, _folder.Path()); }
    const std::filesystem::path& Path() const { return _folder.Path(); }
    void Write(const std::string& resourceFile, std::string_view text) const {
        const auto file = _folder.Path() / resourceFile;
        std::filesystem::create_directories(file.parent_path());
        std::filesystem::remove(file);
        std::ofstream(file) << text;
    }
    void Remove(const std::string& resourceFile) const {
        std::filesystem::remove(_folder.Path() / resourceFile);
    }

private:
    // Folders are made anew so that files can be added and removed in them; files are links.
    static void Mirror(const std::filesystem::path& from, const std::filesystem::path& to) {
        for (const auto& entry : std::filesystem::directory_iterator(from)) {
            const auto target = to / entry.path().filename();
            if (entry.is_directory()) {
                std::filesystem::create_directory(target);
                Mirror(entry.path(), target);
            } else {
                std::filesystem::create_symlink(entry.path(), target);
            }
        }
    }
    testing_support::TempFolder _folder;
};

class GameSession {
public:
    using TypeRegistrar = void (*)(engine::TypeRegistry&);

    explicit GameSession(const std::filesystem::path& assets = kAssets, TypeRegistrar extraTypes = nullptr)
        : _driver(Options(assets, _data.Path())) {
        Framework::RegisterGame(_driver.GetRuntime());
        if (extraTypes) extraTypes(_driver.GetRuntime().Types());
        _driver.Start();
        // Drawing is not under test here, and it is most of what a headless frame costs.
        if (engine::Renderer* renderer = engine::Renderer::Active()) renderer->SetEnabled(false);
        StartScenesUnlessTheRootDid();
        _recorder = Root().AddComponent<ManagerRecorder>();
        Framework::UI::UIOutlets::PlugSound(*_recorder);
        Framework::UI::UIOutlets::PlugAds(*_recorder);
        Frames(1);  // the root asks for the logo on its start
    }

    engine::HeadlessDriver& Driver() { return _driver; }
    engine::World& World() { return _driver.GetWorld(); }
    engine::Node& Root() { return Framework::GameApp::TheAPP::GetGameApp()->GetNode(); }
    SceneMgr& Scenes() { return SceneMgr::Instance(); }
    UIMgr& UI() { return UIMgr::Instance(); }
    engine::LogCapture& Log() { return _log; }
    std::vector<std::string>& Calls() { return _recorder->calls; }

    void Frames(std::uint64_t count) { _driver.RunFrames(count); }
    // Frames run until `scene` is current; the count, or -1 when it did not come within `maxFrames`.
    int FramesUntilScene(SceneID scene, int maxFrames = 600) {
        for (int frame = 1; frame <= maxFrames; ++frame) {
            _driver.RunFrames(1);
            if (Scenes().CurrentSceneID() == scene && Scenes().CurrentScene()) return frame;
        }
        return -1;
    }
    // From the start through the logo to the title screen.
    void ReachTitle() {
        ASSERT_GT(FramesUntilScene(SceneID::INTRO), 0) << "the logo did not lead to the title";
    }

    // A finger down in one frame and up in the next, at a canvas point.
    void Tap(engine::Vec2 point) {
        engine::Input::Active()->InjectTouchDown(0, point);
        Frames(1);
        engine::Input::Active()->InjectTouchUp(0, point);
        Frames(1);
    }
    void PressKey(engine::Key key) {
        engine::Input::Active()->InjectKeyDown(key);
        Frames(1);
        engine::Input::Active()->InjectKeyUp(key);
        Frames(1);
    }

    // Log lines in order, from the first that contains `from` on.
    std::vector<std::string> LinesFrom(std::string_view from) const {
        std::vector<std::string> lines;
        for (const engine::LogLine& line : _log.Lines()) {
            if (lines.empty() && line.text.find(from) == std::string::npos) continue;
            lines.push_back(line.text);
        }
        return lines;
    }

private:
    static engine::RuntimeOptions Options(const std::filesystem::path& assets,
                                          const std::filesystem::path& data) {
        engine::RuntimeOptions options;
        options.dataFolder = data;
        options.assetsRoot = assets;
        return options;
    }
    // The scene and UI managers take their places in the root's start-up; until they have, the
    // session starts them the same way, after the managers they need, and asks for the logo.
    void StartScenesUnlessTheRootDid() {
        const SceneMgr* scenes = SceneMgr::RegisteredInstance();
        if (scenes && scenes->Root()) return;
        ASSERT_TRUE(SceneMgr::Instance().Initialize(&Root()));
        ASSERT_TRUE(UIMgr::Instance().Initialize(&Root()));
        SceneMgr::Instance().SetScene(SceneID::CI, false);
    }

    testing_support::TempFolder _data;
    engine::LogCapture _log;
    engine::HeadlessDriver _driver;
    ManagerRecorder* _recorder = nullptr;
};

// Whether `lines` holds lines containing each of `fragments`, in this order (others between).
inline ::testing::AssertionResult InOrder(const std::vector<std::string>& lines,
                                          const std::vector<std::string>& fragments) {
    std::size_t next = 0;
    for (const std::string& line : lines) {
        if (next < fragments.size() && line.find(fragments[next]) != std::string::npos) ++next;
    }
    if (next == fragments.size()) return ::testing::AssertionSuccess();
    std::string shown;
    for (const std::string& line : lines) shown += "\n  " + line;
    return ::testing::AssertionFailure()
           << "missing \"" << fragments[next] << "\" (in order) among:" << shown;
}

}  // namespace ui_test
