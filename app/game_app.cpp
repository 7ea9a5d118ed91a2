#include "app/game_app.h"

#include <exception>
#include <string>

#include "app/common_data.h"
#include "app/main_frame.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/object/node.h"
#include "engine/object/world.h"
#include "progress/game_mgr.h"
#include "tables/data_table_mgr.h"
#include "ui/localization_mgr.h"

namespace Framework::GameApp {
namespace {

constexpr std::string_view kStartupLine = "GameApp OnCreate - ";

// One manager's place in the start-up: how it starts and what the line says when it does not.
// Managers that arrive later take their places in this list; the sequence itself stays as it is.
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
    {"DataTableMgr Load Files fail!", StartTables},
    {"LocalizationMgr Init fail!",
     [](engine::Node* root) { return Localization::LocalizationMgr::Instance().Initialize(root); }},
    {"GameMgr Init fail!", [](engine::Node* root) { return GameMgr::Instance().Initialize(root); }},
};

// The shutdown, in order. Like the start-up list, later managers take their places here.
void RunShutdown() {
    Common::CommonData::ReleaseComponent();
    GameMgr::ReleaseComponent();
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

void GameApp::OnDestroy() {
    RunShutdown();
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
