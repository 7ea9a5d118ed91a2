#include "engine/runtime/runtime.h"

#include <SDL.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/animation/animation_types.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/audio_types.h"
#include "engine/core/log.h"
#include "engine/host/platform_events.h"
#include "engine/host/quit_signal.h"
#include "engine/particles/particle_types.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/physics_types.h"
#include "engine/prefs/preference_store.h"
#include "engine/render/renderer.h"
#include "engine/runtime/input_script_player.h"
#include "engine/runtime/presentation.h"
#include "engine/services/player_notice.h"

namespace engine {
namespace {

constexpr double kTargetFrameSeconds = 1.0 / 60.0;

std::unique_ptr<Clock> ClockFor(const RuntimeOptions& options) {
    if (options.fixedDeltaSeconds)
        return std::make_unique<FixedStepClock>(*options.fixedDeltaSeconds, options.deltaJitter);
    return std::make_unique<RealClock>(kTargetFrameSeconds);
}

// Headless runs must not need a display or a sound card: SDL's dummy drivers stand in. SIGINT and
// SIGTERM are ours from here on, not SDL's, which would hear them only once frames run: the
// start-up reads them between its steps.
RuntimeOptions PrepareHost(RuntimeOptions options) {
    InstallQuitSignalHandlers();
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (options.headless) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    }
    return options;
}

}  // namespace

Runtime::Runtime(RuntimeOptions options)
    : _options(PrepareHost(std::move(options))),
      _resources(_options.assetsRoot),
      _templates(_resources, _types),
      _playerData(OpenPlayerData(_options.dataFolder)),
      _device(*this, _options.headless),
      _clock(ClockFor(_options)),
      _world(std::make_unique<World>()) {
    auto events = std::make_unique<PlatformEvents>(*this);
    _events = events.get();
    _systems.push_back(std::move(events));
    // Before the presentation's input system, so scripted input counts in the frame it is due.
    if (!_options.inputScript.events.empty())
        _systems.push_back(std::make_unique<InputScriptPlayer>(*_world, _options.inputScript));
    Services& services = _world->GetServices();
    services.runtime = this;
    services.lifecycle = this;
    services.resources = &_resources;
    services.preferences = _playerData.store.get();
    services.types = &_types;
    services.device = &_device;
    services.templates = &_templates;
    _world->MakeActive();
    AddPresentation(*this);
    AddSystem(std::make_unique<PhysicsSystem>(*_world));
    auto audio = std::make_unique<AudioSystem>(*_world, _resources, _options.headless);
    audio->Music().FollowDevice(!_options.fixedDeltaSeconds);
    AddSystem(std::move(audio));
    for (const Status& registered : {RegisterAudioTypes(_types), RegisterAnimationTypes(_types),
                                     RegisterParticleTypes(_types), RegisterPhysicsTypes(_types)}) {
        if (!registered) LogError("Runtime - " + registered.GetError().Describe());
    }
    if (_playerData.folderInUse) RequestQuit(1);
}

Runtime::~Runtime() {
    // The world goes first: its components' OnDestroy may still use every service.
    _world.reset();
    _systems.clear();
    SDL_Quit();
}

void Runtime::AddSystem(std::unique_ptr<FrameSystem> system) {
    _systems.push_back(std::move(system));
}

void Runtime::Start() {
    if (_started) return;
    _started = true;
    _world->MakeActive();
    // Before the start scene, so that the game, as it starts, can word the notice its own way.
    if (NotSaved()) PlayerNotice::Show(*_world, NotSaved()->english);
    _world->LoadStartScene();
}

int Runtime::Run() {
    if (_quitRequested) return _exitCode;
    if (QuitSignalPending()) {
        // Asked to quit while the host was being prepared: nothing is built.
        LogInfo("Runtime - quit requested (" + std::string(PendingQuitSignalName()) + ") before the start");
        return 0;
    }
    Start();
    while (!_quitRequested && !LimitReached()) RunFrame();
    return _exitCode != 0 ? _exitCode : _failureCode;
}

void Runtime::RunFrame() {
    if (const double wait = _clock->TimeUntilNextFrame(); wait > 0.0) {
        std::this_thread::sleep_for(std::chrono::duration<double>(wait));
    }
    World& world = *_world;
    world.Time().Advance(_clock->NextFrameDelta());

    for (auto& system : _systems) system->PollEvents();
    for (auto& system : _systems) system->StepSimulation(world.Time().DeltaTime());
    world.StartPendingComponents();
    world.TickComponents();
    world.ResumeFrameRoutines();
    for (auto& system : _systems) system->Draw();
    LogFirstDrawnFrame();
    world.ResumeEndOfFrameRoutines();
    world.FlushDestroyed();
}

// The moment a player first sees the game: the whole start-up, measured from outside by the
// line's arrival (bench/startup_bench.cpp).
void Runtime::LogFirstDrawnFrame() {
    if (_drawnFrameLogged) return;
    const Renderer* drawing = Renderer::Active();
    if (!drawing || drawing->FramesDrawn() == 0) return;
    _drawnFrameLogged = true;
    LogInfo("Runtime - first frame drawn (frame " + std::to_string(_world->Time().FrameCount()) + ")");
}

bool Runtime::LimitReached() const {
    const FrameTime& time = _world->Time();
    if (_options.quitAfterFrames && time.FrameCount() >= *_options.quitAfterFrames) return true;
    // Half a frame of slack, so "--seconds 2" at a fixed step of 1/60 runs 120 frames, not 121.
    if (_options.quitAfterSeconds &&
        time.RealTime() + time.UnscaledDeltaTime() * 0.5 >= *_options.quitAfterSeconds) {
        return true;
    }
    return false;
}

}  // namespace engine
