// Touches, keys and the mouse, as they stand in the current frame.
//
// Platform events arrive through the runtime's event pump (PlatformEvents listeners) and are
// turned into this frame's state when the input system polls, right after the pump:
//   - touches: one entry per finger with its phase; a finger that went down this frame is Began,
//     then Moved or Stationary on later frames, Ended or Canceled on its last frame (and gone the
//     frame after). A finger that goes down and up within one frame is Began in that frame and
//     Ended in the next, so nobody misses a quick tap. Real fingers take the lowest free id;
//     the mouse with its left button held is finger 0.
//   - keys: down and up this frame, and held; the back key is Escape (a phone's back button too).
//   - positions are in canvas units (see engine/render/canvas_mapping.h).
//   - every touch phase and key change carries the moment it was made, in unscaled seconds of the
//     frame clock (FrameTime::RealTime): from the platform's event timestamp, or the time a script
//     gave. A press made between two frames is only seen at the next one; a game that grades
//     presses asks SecondsBeforeFrame(moment) and works back from the frame to the press.
//
// Tests and input scripts inject the same events (Inject*): they take effect at the next poll,
// made at the moment they name, or at the moment of that poll when they name none.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/host/frame_system.h"
#include "engine/input/key.h"
#include "engine/input/touch.h"

union SDL_Event;

namespace engine {

class FrameTime;
class PlatformEvents;

class Input final : public FrameSystem {
public:
    // Listens to `events` (null: only injected input) for as long as it lives. `clock` gives the
    // moments of the frames (null: every event is made at 0).
    explicit Input(PlatformEvents* events, const FrameTime* clock = nullptr);
    ~Input() override;
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // The input of the running application; null when none runs.
    static Input* Active();

    // Window position as fractions of its size (0,0 top left; 1,1 bottom right) -> canvas units.
    using PointMapper = std::function<Vec2(Vec2 windowFraction)>;
    void SetPointMapper(PointMapper mapper) { _mapper = std::move(mapper); }

    void PollEvents() override;

    std::span<const Touch> Touches() const { return _touches; }
    std::size_t TouchCount() const { return _touches.size(); }
    const Touch* FindTouch(int fingerId) const;
    // The mouse (or the last touch) position.
    Vec2 PointerPosition() const { return _pointer; }
    bool KeyDown(Key key) const { return _down.contains(key); }
    bool KeyUp(Key key) const { return _up.contains(key); }
    bool KeyHeld(Key key) const { return _held.contains(key); }
    bool BackKeyDown() const { return KeyDown(Key::Escape); }
    // Wheel notches this frame; positive: away from the user (scroll up).
    float WheelDelta() const { return _wheel; }
    // When the key last went down or up (0 before it ever did).
    double KeyTime(Key key) const;
    // The moment of this frame's poll, and how long before it `moment` was (negative: after it,
    // which only a script's event can be).
    double FrameMoment() const { return _frameMoment; }
    double SecondsBeforeFrame(double moment) const { return _frameMoment - moment; }

    // Scripted input, for the next poll. Touch positions are in canvas units; `moment` is when the
    // event was made (none: at the poll).
    using Moment = std::optional<double>;
    void InjectTouchDown(int fingerId, Vec2 position, Moment moment = {});
    void InjectTouchMove(int fingerId, Vec2 position, Moment moment = {});
    void InjectTouchUp(int fingerId, Vec2 position, Moment moment = {});
    void InjectTouchCancel(int fingerId, Moment moment = {});
    void InjectKeyDown(Key key, Moment moment = {});
    void InjectKeyUp(Key key, Moment moment = {});
    void InjectWheel(float notches);
    // The mouse moving without its button held: only the pointer position changes.
    void InjectPointerMove(Vec2 position);

private:
    enum class RawKind { Down, Move, Up, Cancel, KeyDown, KeyUp, Wheel, CancelAll };
    struct RawEvent {
        RawKind kind = RawKind::CancelAll;
        std::int64_t source = 0;  // the platform's finger; kMouseSource for the mouse
        Vec2 position;
        Key key = Key::Unknown;
        float wheel = 0.0f;
        Moment moment;  // none: made at the poll that applies it

        static RawEvent Touch(RawKind kind, std::int64_t source, Vec2 position, Moment moment = {});
        static RawEvent OfKey(RawKind kind, Key key, Moment moment = {});
        static RawEvent Of(RawKind kind, float wheel = 0.0f);
    };
    static constexpr std::int64_t kMouseSource = -1;
    static constexpr std::int64_t kScriptSource = 1LL << 40;  // injected finger ids live above this

    void Listen(const SDL_Event& event);
    // The frame-clock moment of a platform event stamped `timestampMs` on the platform's clock.
    double PlatformMoment(std::uint32_t timestampMs) const;
    void ListenPointer(const SDL_Event& event);
    Vec2 MousePosition(std::uint32_t windowId, int x, int y) const;
    void StartFrame();
    // False when the event must wait for the next frame (a finger that began this frame ending).
    bool Apply(const RawEvent& event);
    Touch* TouchOf(std::int64_t source);
    int FreeFingerId(std::int64_t source) const;

    static constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::F12) + 1;

    std::shared_ptr<Input*> _self;  // the event listener's way back here; null once this input is gone
    PointMapper _mapper;
    const FrameTime* _clock;
    double _frameMoment = 0.0;  // of the last poll
    std::vector<RawEvent> _pending;
    std::vector<RawEvent> _later;        // scratch of PollEvents
    std::vector<std::int64_t> _waiting;  // scratch of PollEvents
    std::vector<Touch> _touches;
    std::vector<std::int64_t> _sources;  // per touch
    std::set<Key> _down, _up, _held;
    std::array<double, kKeyCount> _keyTimes{};
    Vec2 _pointer;
    float _wheel = 0.0f;
    bool _mouseHeld = false;
};

}  // namespace engine
