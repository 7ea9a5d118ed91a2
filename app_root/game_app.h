// Framework::GameApp::GameApp: the application root. It owns the order in which the managers come
// to life (on creation) and go away (on destruction of its node), and the restart that rebuilds
// the whole application from the start scene.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "app_root/launch_options.h"
#include "engine/object/component.h"
#include "ui/ui_outlets.h"

namespace engine {
class Node;
}

namespace Framework::GameApp {

class GameApp : public engine::Component, public UI::IUIApplication {
public:
    static constexpr std::string_view kTypeName = "Framework.GameApp.GameApp";
    std::string_view TypeName() const override { return kTypeName; }

    // The start-up sequence.
    void OnCreate() override;
    // The first scene, the logo, is asked for before the first frame tick.
    void OnStart() override;
    void OnApplicationPause(bool paused) override { bPaused = paused; }
    // The shutdown sequence; then the start scene again if a restart asked for it.
    void OnDestroy() override;

    // Restart: destroys the root (running the shutdown) and loads engine scene `index` again.
    static void LoadLevel(int index);
    void RestartApplication() override { LoadLevel(0); }
    void SetLoadLevel(int iValue) { _LoadSceneIndex = iValue; }
    int LoadSceneIndex() const { return _LoadSceneIndex; }
    engine::Node* RootTransform() const { return rRoot; }
    bool IsPaused() const { return bPaused; }
    // Set before the first frame; the first scene depends on it.
    void SetLaunchOptions(LaunchOptions options) { _launch = std::move(options); }
    const LaunchOptions& Launch() const { return _launch; }

    // The start-up stopped at a manager or a table: the application shows why and runs nothing.
    bool StartupStopped() const { return _startupStopped; }

private:
    // Nothing when every manager started; otherwise what stopped the start-up, for the player.
    // With a quit asked for (SIGINT, SIGTERM), it stops before the next step and says so.
    std::optional<std::string> RunStartup();
    // True, with a line naming the step not begun, when a quit signal is pending.
    bool QuitBefore(std::string_view next);

    engine::Node* rRoot = nullptr;
    int _LoadSceneIndex = -1;
    bool bPaused = false;
    bool _startupStopped = false;
    bool _quitDuringStartup = false;
    LaunchOptions _launch;
};

// Framework::GameApp::TheAPP: finds the application root from anywhere.
class TheAPP {
public:
    // The GameApp on the node named "MainFrameValid", or null.
    static GameApp* GetGameApp();
};

}  // namespace Framework::GameApp
