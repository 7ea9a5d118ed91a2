// Framework::Timer::TimeMgr: named countdowns, one per timer kind, each pausable, plus a switch
// that freezes them all. They count down by the frame delta time and stop at zero.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "app/component_singleton.h"

namespace Framework::Timer {

enum class TimeType : std::int32_t { None = 0, Ingame = 1, Max = 2 };

class TimeMgr : public Misc::ComponentSingleton<TimeMgr> {
public:
    static constexpr std::string_view kTypeName = "Framework.Timer.TimeMgr";
    std::string_view TypeName() const override { return kTypeName; }

    // Attaches under the root; every timer starts paused at 0.
    bool Initialize(engine::Node* refParent);
    void Terminate() { ReleaseComponent(); }

    bool IsValid() const { return _initialized && !_timePauseAll; }
    void SetTime(TimeType type, float time) { _time[Index(type)] = time; }
    float GetTime(TimeType type) const { return _time[Index(type)]; }
    void TimePause(TimeType type, bool pause) { _pauseTimes[Index(type)] = pause; }
    bool IsPauseTimer(TimeType type) const { return _pauseTimes[Index(type)]; }
    // Pauses every timer through its own flag.
    void TimePauseAll();
    // Freezes (or releases) all timers without touching their own flags.
    void TimePauseAll(bool pause) { _timePauseAll = pause; }

    void OnCreate() override { SetTicking(true); }
    void Tick() override;

private:
    static constexpr std::size_t kCount = static_cast<std::size_t>(TimeType::Max);
    static std::size_t Index(TimeType type) { return static_cast<std::size_t>(type); }

    std::array<float, kCount> _time{};
    std::array<bool, kCount> _pauseTimes{};
    bool _timePauseAll = false;
    bool _initialized = false;
};

}  // namespace Framework::Timer
