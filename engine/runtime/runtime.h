// The running application: the world, the engine services, the frame systems, and the main loop.
//
// One frame, in order:
//   1. events (input, quit, pause and focus)          FrameSystem::PollEvents
//   2. simulation steps due (trigger contacts)        FrameSystem::StepSimulation
//   3. component start-up, then the frame tick         World::StartPendingComponents, TickComponents
//   4. routines waiting for a frame, seconds or a condition
//   5. drawing                                        FrameSystem::Draw
//   6. end-of-frame routines, then deferred destruction and a requested start-scene reload
#pragma once

#include <memory>
#include <vector>

#include "engine/device/device.h"
#include "engine/host/app_lifecycle.h"
#include "engine/host/frame_system.h"
#include "engine/object/type_registry.h"
#include "engine/object/world.h"
#include "engine/prefs/player_data.h"
#include "engine/resources/resource_loader.h"
#include "engine/resources/template_library.h"
#include "engine/runtime/runtime_options.h"
#include "engine/time/clock.h"

namespace engine {

class PreferenceStore;

class Runtime final : public AppLifecycle {
public:
    explicit Runtime(RuntimeOptions options);
    // Destroys the world (every OnDestroy runs) before the services it uses.
    ~Runtime() override;
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    const RuntimeOptions& Options() const { return _options; }
    World& GetWorld() { return *_world; }
    TypeRegistry& Types() { return _types; }
    ResourceLoader& Resources() { return _resources; }
    TemplateLibrary& Templates() { return _templates; }
    // The preference store; null if it could not be opened (the reason was logged).
    PreferenceStore* Preferences() { return _playerData.store.get(); }
    // What the player is to be told when progress will not be saved this session; none when it will.
    // Start shows its English wording; the game may word it again (PlayerNotice::Show).
    const std::optional<NotSavedNotice>& NotSaved() const { return _playerData.notSaved; }
    Device& GetDevice() { return _device; }

    void AddSystem(std::unique_ptr<FrameSystem> system);
    // The event pump, for modules that read platform events (input, window).
    class PlatformEvents& Events() {
        return *_events;
    }
    // Replaces the clock the options chose (tests drive frames with their own).
    void SetClock(std::unique_ptr<Clock> clock) { _clock = std::move(clock); }

    // Builds the start scene and runs frames until a quit or a frame/seconds limit. Returns the exit
    // code; a quit requested before the start (a host that cannot run) builds nothing.
    int Run();
    // Builds the start scene without running a frame (the headless driver's first step).
    void Start();
    void RunFrame();

    // Ends the main loop after this frame; Run returns `exitCode`.
    void RequestQuit(int exitCode = 0) override {
        _quitRequested = true;
        _exitCode = exitCode;
    }
    bool QuitRequested() const { return _quitRequested; }
    void ReportFailure(int exitCode) override {
        if (_failureCode == 0) _failureCode = exitCode;
    }
    int FailureCode() const { return _failureCode; }
    // Operating-system notifications: every component hears them.
    void NotifyApplicationPause(bool paused) override { _world->BroadcastApplicationPause(paused); }
    void NotifyApplicationFocus(bool focused) override { _world->BroadcastApplicationFocus(focused); }

private:
    bool LimitReached() const;
    void LogFirstDrawnFrame();

    RuntimeOptions _options;
    TypeRegistry _types;
    ResourceLoader _resources;
    TemplateLibrary _templates;
    PlayerData _playerData;  // a second game on the same data folder quits at once with code 1
    Device _device;
    std::unique_ptr<Clock> _clock;
    std::vector<std::unique_ptr<FrameSystem>> _systems;
    class PlatformEvents* _events = nullptr;  // owned by _systems
    std::unique_ptr<World> _world;
    bool _started = false;
    bool _drawnFrameLogged = false;
    bool _quitRequested = false;
    int _exitCode = 0;
    int _failureCode = 0;
};

}  // namespace engine
