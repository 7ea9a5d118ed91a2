#include "app_root/game_app.h"

#include <exception>
#include <string>

#include "ads/ad_mgr.h"
#include "app/common_data.h"
#include "app/game_types.h"
#include "app/main_frame.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/object/node.h"
#include "engine/object/world.h"
#include "engine/runtime/runtime.h"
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
    std::string_view failure;
    bool (*start)(engine::Node* root);
};

bool StartTables(engine::Node*) {
    if (!Table::DataTableMgr::Instance().Initialize(nullptr)) return false;
    Table::DataTableMgr::Instance().LoadAll();  // a table that fails is logged by the loader itself
    return true;
}

const StartupStep kStartupSteps[] = {
    {"SceneMgr Init fail!", [](engine::Node* root) { return Scene::SceneMgr::Instance().Initialize(root); }},
    {"EffectMgr Init fail!",
     [](engine::Node* root) { return Effect::EffectMgr::Instance().Initialize(root); }},
    {"DataTableMgr Load Files fail!", StartTables},
    {"LocalizationMgr Init fail!",
     [](engine::Node* root) { return Localization::LocalizationMgr::Instance().Initialize(root); }},
    {"GameMgr Init fail!", [](engine::Node* root) { return GameMgr::Instance().Initialize(root); }},
    {"UIMgr Load Files fail!", [](engine::Node* root) { return UI::UIMgr::Instance().Initialize(root); }},
    {"SoundMgr Load Files fail!",
     [](engine::Node* root) { return Sound::SoundMgr::Instance().Initialize(root); }},
    {"ADMgr Load Files fail!", [](engine::Node* root) { return AD::ADMgr::Instance().Initialize(root); }},
};

// The shutdown, in order. A manager whose start-up never ran is skipped.
void RunShutdown() {
    Common::CommonData::ReleaseComponent();
    if (auto* sound = Sound::SoundMgr::RegisteredInstance()) sound->Terminate();
    if (auto* scenes = Scene::SceneMgr::RegisteredInstance()) scenes->Terminate();
    GameMgr::ReleaseComponent();
    if (auto* ui = UI::UIMgr::RegisteredInstance()) ui->Terminate();
    if (auto* effects = Effect::EffectMgr::RegisteredInstance()) effects->ReleaseAll();
    AD::ADMgr::ReleaseComponent();
    AD::ADMgr::HideAndDestroyBanner();
    Localization::LocalizationMgr::ReleaseComponent();
    if (Table::DataTableMgr::HasInstance()) Table::DataTableMgr::Instance().Terminate();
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
    if (!MainFrame::Instance().Initialize(rRoot)) {
        engine::LogError(std::string(kStartupLine) + "MainFrame Init fail!");
        if (device) device->Quit();
        return;
    }
    Common::CommonData::Instance();
    if (RunStartup() && device) device->InitializeVibration();
}

bool GameApp::RunStartup() {
    for (const StartupStep& step : kStartupSteps) {
        try {
            if (!step.start(rRoot)) {
                engine::LogInfo(std::string(kStartupLine) + std::string(step.failure));
                return false;
            }
        } catch (const std::exception& error) {
            // A malformed table ends the start-up here; the application stays open.
            engine::LogError(std::string(kStartupLine) + "start-up stopped: " + error.what());
            return false;
        }
    }
    return true;
}

void GameApp::OnStart() {
    UI::SetPlayReportFile(_launch.reportFile);
    if (_launch.autoplay) GetNode().AddComponent<Play::AutoPlayer>();
    if (!_launch.directPlay) {
        Scene::SceneMgr::Instance().SetScene(Scene::SceneID::CI, false);
        return;
    }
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
    if (_LoadSceneIndex != -1) GetWorld().ReloadStartScene();
}

void GameApp::LoadLevel(int index) {
    engine::World* world = engine::World::Active();
    if (!world) return;
    engine::Node* root = world->FindNode(MainFrame::kValidRootName);
    GameApp* app = root ? root->GetComponent<GameApp>() : nullptr;
    if (!app) {
        world->ReloadStartScene();
        return;
    }
    app->SetLoadLevel(index);
    world->Destroy(*root);
}

GameApp* TheAPP::GetGameApp() {
    engine::World* world = engine::World::Active();
    engine::Node* root = world ? world->FindNode(MainFrame::kValidRootName) : nullptr;
    return root ? root->GetComponent<GameApp>() : nullptr;
}

}  // namespace Framework::GameApp
