/*
 * Runs the application's life from its root component. OnCreate starts the managers in table
 * order, OnStart applies the launch options and opens the first scene, and OnDestroy shuts the
 * managers down. A failed step or a quit request ends the start-up early and sets _startupStopped,
 * which makes OnStart do nothing. LoadLevel restarts the game by marking the root and destroying
 * it; OnDestroy sees the mark and reloads the start scene.
 */
#include "app_root/game_app.h"

#include <exception>
#include <optional>
#include <string>

#include "ads/ad_mgr.h"
#include "app/common_data.h"
#include "app/game_types.h"
#include "app/main_frame.h"
#include "app/startup_notice.h"
#include "app_root/not_saved_notice.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/host/quit_signal.h"
#include "engine/object/node.h"
#include "engine/object/world.h"
#include "engine/runtime/runtime.h"
#include "engine/util/random.h"
#include "play/auto_player.h"
#include "play/effect_mgr.h"
#include "play/play_report.h"
#include "progress/game_mgr.h"
#include "scenes/scene_mgr.h"
#include "sound/sound_mgr.h"
#include "tables/data_table_mgr.h"
#include "ui/localization_mgr.h"
#include "ui/ui_mgr.h"

namespace Framework::GameApp {

[[maybe_unused]] static const bool kRegistered = GameTypes::Add<GameApp>();
namespace {

constexpr std::string_view kStartupLine = "GameApp OnCreate - ";

// One manager's place in the start-up: how it starts and what the line says when it does not.
struct StartupStep {
    std::string_view name;
    std::string_view failure;
    bool (*start)(engine::Node* root);
};

// A table that cannot be read stops the start-up as a malformed one does: the game cannot run on
// empty tables.
bool StartTables(engine::Node*) {
    // The && keeps LoadAll from running after a failed Initialize. The root passed to the step is
    // not used.
    return Table::DataTableMgr::Instance().Initialize(nullptr) && Table::DataTableMgr::Instance().LoadAll();
}

// Rows run from top to bottom and the first failure ends the run, so a manager can count only on
// those above it. The tables, for instance, are loaded before LocalizationMgr, GameMgr and UIMgr
// start.
const StartupStep kStartupSteps[] = {
    {"SceneMgr", "SceneMgr Init fail!",
     [](engine::Node* root) { return Scene::SceneMgr::Instance().Initialize(root); }},
    {"EffectMgr", "EffectMgr Init fail!",
     [](engine::Node* root) { return Effect::EffectMgr::Instance().Initialize(root); }},
    {"DataTableMgr", "DataTableMgr Load Files fail!", StartTables},
    {"LocalizationMgr", "LocalizationMgr Init fail!",
     [](engine::Node* root) { return Localization::LocalizationMgr::Instance().Initialize(root); }},
    {"GameMgr", "GameMgr Init fail!",
     [](engine::Node* root) { return GameMgr::Instance().Initialize(root); }},
    {"UIMgr", "UIMgr Load Files fail!",
     [](engine::Node* root) { return UI::UIMgr::Instance().Initialize(root); }},
    {"SoundMgr", "SoundMgr Load Files fail!",
     [](engine::Node* root) { return Sound::SoundMgr::Instance().Initialize(root); }},
    {"ADMgr", "ADMgr Load Files fail!",
     [](engine::Node* root) { return AD::ADMgr::Instance().Initialize(root); }},
};

// The shutdown, in order. A manager whose start-up never ran is skipped.
void RunShutdown() {
    Common::CommonData::ReleaseComponent();
    // RegisteredInstance looks without creating. Instance would build a missing manager just to
    // terminate it, which matters after a start-up that stopped halfway.
    if (auto* sound = Sound::SoundMgr::RegisteredInstance()) sound->Terminate();
    if (auto* scenes = Scene::SceneMgr::RegisteredInstance()) scenes->Terminate();
    GameMgr::ReleaseComponent();
    if (auto* ui = UI::UIMgr::RegisteredInstance()) ui->Terminate();
    if (auto* effects = Effect::EffectMgr::RegisteredInstance()) effects->ReleaseAll();
    AD::ADMgr::ReleaseComponent();
    AD::ADMgr::HideAndDestroyBanner();
    Localization::LocalizationMgr::ReleaseComponent();
    if (Table::DataTableMgr::HasInstance()) Table::DataTableMgr::Instance().Terminate();
    // Comes last because it also releases the resource and render managers, which the start-up
    // attached before the others.
    if (MainFrame::HasInstance()) MainFrame::Instance().Terminate();
}

}  // namespace

void GameApp::OnCreate() {
    engine::Device* device = GetWorld().GetServices().device;
    if (device) {
        device->KeepScreenOn(true);
        device->FixOrientationLandscapeLeft();
    }
    rRoot = &GetNode();
    UI::UIOutlets::PlugApplication(*this);
    // Runs before the other managers and gives the root the name by which LoadLevel and GetGameApp
    // find it again.
    if (!MainFrame::Instance().Initialize(rRoot)) {
        engine::LogError(std::string(kStartupLine) + "MainFrame Init fail!");
        if (engine::Runtime* runtime = GetWorld().GetServices().runtime) runtime->ReportFailure(1);
        if (device) device->Quit();
        return;
    }
    Common::CommonData::Instance();
    const std::optional<std::string> stopped = RunStartup();
    // Checked before `stopped`, because RunStartup gives no reason for a quit, just as it gives
    // none for success.
    if (_quitDuringStartup) {
        // The player asked to quit: no failure to show, nothing runs, and nothing is saved.
        _startupStopped = true;
        if (engine::Runtime* runtime = GetWorld().GetServices().runtime) runtime->RequestQuit(0);
        return;
    }
    if (stopped) {
        // The application stays open for the player to read why; the run still ends in failure.
        _startupStopped = true;
        ShowStartupFailure(*rRoot, *stopped);
        if (engine::Runtime* runtime = GetWorld().GetServices().runtime) runtime->ReportFailure(1);
        return;
    }
    if (device) device->InitializeVibration();
}

// Gives the reason the start-up stopped. An empty result means that all steps succeeded or that a
// quit was requested; _quitDuringStartup tells the two apart.
std::optional<std::string> GameApp::RunStartup() {
    // The first error a step logs is what the player is told.
    engine::LogCapture lines(engine::LogCapture::Echo::ToHost);
    // Searches from the oldest captured line, and the capture covers the whole loop, not just the
    // step that failed. The fallback is for a capture without an error line.
    const auto firstError = [&lines](std::string_view fallback) {
        for (const engine::LogLine& line : lines.Lines()) {
            if (line.level == engine::LogLevel::Error) return line.text;
        }
        return std::string(fallback);
    };
    for (const StartupStep& step : kStartupSteps) {
        // A quit is noticed between steps, so a step that has begun runs to its end first.
        if (QuitBefore(step.name)) return std::nullopt;
        try {
            if (!step.start(rRoot)) {
                engine::LogError(std::string(kStartupLine) + std::string(step.failure));
                return firstError(step.failure);
            }
        } catch (const std::exception& error) {
            // A malformed table ends the start-up here; the application stays open.
            engine::LogError(std::string(kStartupLine) + "start-up stopped: " + error.what());
            // The exception's own text is shown, even when an error line was captured before it.
            return std::string(error.what());
        }
    }
    (void)QuitBefore("the first scene");
    // The check above catches a quit that arrived during the last step; OnCreate learns of it from
    // the flag, not from this result.
    return std::nullopt;
}

bool GameApp::QuitBefore(std::string_view next) {
    if (!engine::QuitSignalPending()) return false;
    engine::LogInfo(std::string(kStartupLine) + "quit requested (" +
                    std::string(engine::PendingQuitSignalName()) + "): start-up stopped before " +
                    std::string(next));
    _quitDuringStartup = true;
    return true;
}

void GameApp::OnStart() {
    // Nothing runs on a start-up that stopped: no scene, no play, nothing saved.
    if (_startupStopped) return;
    UI::SetPlayReportFile(_launch.reportFile);
    // Seeded before the first scene is set, so that scene's draws from the shared generator
    // already follow the seed.
    if (_launch.seed) engine::Random::Shared().Seed(*_launch.seed);
    if (_launch.language) {
        GameMgr::Instance().SetLanguage(*_launch.language);
        // ADMgr started before this language was set, so it has to be told after the change.
        AD::ADMgr::Instance().LocalizeSimulations();
    }
    if (engine::Runtime* runtime = GetWorld().GetServices().runtime; runtime && runtime->NotSaved())
        ShowNotSavedNotice(GetWorld(), *runtime->NotSaved());
    if (_launch.autoplay) {
        if (auto* bot = GetNode().AddComponent<Play::AutoPlayer>())
            bot->SetQuitAfterResult(_launch.directPlay.has_value());
    }
    if (!_launch.directPlay) {
        Scene::SceneMgr::Instance().SetScene(Scene::SceneID::CI, false);
        return;
    }
    // The preparation has to succeed before the GAME scene is set. A failure requests a quit with
    // code 2, which sets it apart from the 1 reported for a failed start-up.
    if (engine::Status prepared = PrepareDirectPlay(*_launch.directPlay); !prepared) {
        engine::LogError(prepared.GetError().Describe());
        if (engine::Runtime* runtime = GetWorld().GetServices().runtime) runtime->RequestQuit(2);
        return;
    }
    Scene::SceneMgr::Instance().SetScene(Scene::SceneID::GAME, false);
}

void GameApp::OnDestroy() {
    RunShutdown();
    UI::SetPlayReportFile({});
    // -1 stands for no pending level, so a plain shutdown reloads nothing. The reload follows
    // RunShutdown, so the old managers have been told to stop before it is requested. The index
    // serves as a trigger here and is not passed on.
    if (_LoadSceneIndex != -1) GetWorld().ReloadStartScene();
}

void GameApp::LoadLevel(int index) {
    engine::World* world = engine::World::Active();
    if (!world) return;
    engine::Node* root = world->FindNode(MainFrame::kValidRootName);
    GameApp* app = root ? root->GetComponent<GameApp>() : nullptr;
    if (!app) {
        // Without an application root no OnDestroy would follow to do the reload, so it is
        // requested directly.
        world->ReloadStartScene();
        return;
    }
    // Has to be set before Destroy, since OnDestroy decides by it whether to reload.
    app->SetLoadLevel(index);
    world->Destroy(*root);
}

// Null when there is no active world, when no node bears the root's name yet, or when that node
// has no GameApp, so callers have to check.
GameApp* TheAPP::GetGameApp() {
    engine::World* world = engine::World::Active();
    engine::Node* root = world ? world->FindNode(MainFrame::kValidRootName) : nullptr;
    return root ? root->GetComponent<GameApp>() : nullptr;
}

}  // namespace Framework::GameApp
