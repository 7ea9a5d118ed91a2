/*
 * Gathers platform and injected events in one queue and turns them into the frame's touches, keys,
 * wheel and pointer. Listening and injecting only append to _pending; PollEvents takes the frame's
 * moment, clears what lasted one frame and offers each queued event to Apply, which can refuse one
 * so that it is tried again at the next poll. _touches and _sources run in parallel, index by
 * index, so entries must be added and removed in both together.
 */
#include "engine/input/input.h"

#include <SDL.h>

#include <algorithm>

#include "engine/host/platform_events.h"
#include "engine/render/canvas_mapping.h"
#include "engine/time/frame_time.h"

namespace engine {
namespace {

Input* g_active = nullptr;

// Without a window to ask, a fraction of the window is a fraction of the reference canvas.
Vec2 ReferenceMapping(Vec2 fraction) {
    // The origin is the centre and y points up: the window's middle (0.5, 0.5) maps to (0, 0), and
    // its top left (0, 0) to minus half the width and plus half the height.
    return {(fraction.x - 0.5f) * CanvasMapping::kReferenceWidth,
            (0.5f - fraction.y) * CanvasMapping::kReferenceHeight};
}

}  // namespace

Input::Input(PlatformEvents* events, const FrameTime* clock)
    : _self(std::make_shared<Input*>(this)), _mapper(ReferenceMapping), _clock(clock) {
    // The input constructed last is the active one.
    g_active = this;
    if (events) {
        // PlatformEvents offers no way to remove a listener, so the closure shares ownership of a
        // pointer cell instead of capturing `this`. The destructor nulls the cell, and later
        // events then find nothing to call.
        events->AddListener([self = _self](const SDL_Event& event) {
            if (*self) (*self)->Listen(event);
        });
    }
}

Input::~Input() {
    *_self = nullptr;
    // An older input that goes away must not unregister a newer one that has taken its place.
    if (g_active == this) g_active = nullptr;
}

Input* Input::Active() {
    return g_active;
}

Vec2 Input::MousePosition(std::uint32_t windowId, int x, int y) const {
    int width = static_cast<int>(CanvasMapping::kReferenceWidth);
    int height = static_cast<int>(CanvasMapping::kReferenceHeight);
    // If the id matches no window, the reference size stays in force and x and y are read as
    // reference units from the top left. The lower limit of 1 below prevents a division by zero
    // for an empty window.
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &width, &height);
    return _mapper({static_cast<float>(x) / static_cast<float>(std::max(width, 1)),
                    static_cast<float>(y) / static_cast<float>(std::max(height, 1))});
}

double Input::PlatformMoment(std::uint32_t timestampMs) const {
    if (!_clock) return 0.0;
    // The frame's moment was taken just before the events were pumped, so "now" is that moment.
    const double now = _clock->RealTime();
    // With ticks at 5 and a stamp of 4294967290, the subtraction wraps to an age of 11 ms. For the
    // clamp below, take now = 10.0 and a last poll at 9.98: an age of 5 ms gives 9.995, while 50
    // ms would give 9.95 and is raised to 9.98. The inner min keeps the lower bound from exceeding
    // the upper one, which std::clamp requires.
    const std::uint32_t ageMs = SDL_GetTicks() - timestampMs;  // unsigned: wraps as the ticks do
    // Not before the last poll (a stamp from another clock, or a stall) and not after this one.
    return std::clamp(now - ageMs / 1000.0, std::min(_frameMoment, now), now);
}

double Input::KeyTime(Key key) const {
    const auto index = static_cast<std::size_t>(key);
    // A key value beyond the table reads as 0, just like a key that has not changed yet.
    return index < _keyTimes.size() ? _keyTimes[index] : 0.0;
}

Input::RawEvent Input::RawEvent::Touch(RawKind kind, std::int64_t source, Vec2 position, Moment moment) {
    RawEvent event = Of(kind);
    event.source = source;
    event.position = position;
    event.moment = moment;
    return event;
}

Input::RawEvent Input::RawEvent::OfKey(RawKind kind, Key key, Moment moment) {
    RawEvent event = Of(kind);
    event.key = key;
    event.moment = moment;
    return event;
}

// Fields that are not set keep their defaults; in particular the moment stays empty, which Apply
// replaces with the moment of the poll.
Input::RawEvent Input::RawEvent::Of(RawKind kind, float wheel) {
    RawEvent event;
    event.kind = kind;
    event.wheel = wheel;
    return event;
}

void Input::Listen(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Auto-repeat is dropped, so holding a key gives one KeyDown frame and its time stays
            // that of the real press.
            if (event.key.repeat) break;
            _pending.push_back(RawEvent::OfKey(event.type == SDL_KEYDOWN ? RawKind::KeyDown : RawKind::KeyUp,
                                               KeyFromSdl(event.key.keysym.sym),
                                               PlatformMoment(event.key.timestamp)));
            break;
        case SDL_MOUSEWHEEL:
            // A flipped wheel reports the opposite sign, so it is negated to keep one meaning for
            // WheelDelta: a flipped -1 counts as +1.
            _pending.push_back(RawEvent::Of(RawKind::Wheel, event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED
                                                                ? -event.wheel.preciseY
                                                                : event.wheel.preciseY));
            break;
        case SDL_WINDOWEVENT:
            // The release of a press may never reach a window that lost focus, so touches are
            // cancelled rather than left held.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                _pending.push_back(RawEvent::Of(RawKind::CancelAll));
            break;
        default:
            ListenPointer(event);
            break;
    }
}

void Input::ListenPointer(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches also arrive as mouse events; they are taken from the finger events instead.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            _pending.push_back(
                RawEvent::Touch(event.type == SDL_MOUSEBUTTONDOWN ? RawKind::Down : RawKind::Up, kMouseSource,
                                MousePosition(event.button.windowID, event.button.x, event.button.y),
                                PlatformMoment(event.button.timestamp)));
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            // Motion is queued whether or not the button is held; Apply decides if it moves a
            // touch or just the pointer.
            _pending.push_back(
                RawEvent::Touch(RawKind::Move, kMouseSource,
                                MousePosition(event.motion.windowID, event.motion.x, event.motion.y),
                                PlatformMoment(event.motion.timestamp)));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const RawKind kind = event.type == SDL_FINGERDOWN ? RawKind::Down
                                 : event.type == SDL_FINGERUP ? RawKind::Up
                                                              : RawKind::Move;
            // Finger ids are only unique per touch device, so the device goes in too; the mask keeps
            // platform fingers apart from the mouse (negative) and from scripted ones (above it).
            const std::int64_t source =
                ((static_cast<std::int64_t>(event.tfinger.touchId) << 20) ^ event.tfinger.fingerId) &
                (kScriptSource - 1);
            // Touch device 3 with finger 5 gives source 3145728 ^ 5 = 3145733. Finger coordinates
            // are already fractions of the window, so they go to the mapper without asking for its
            // size.
            _pending.push_back(RawEvent::Touch(kind, source, _mapper({event.tfinger.x, event.tfinger.y}),
                                               PlatformMoment(event.tfinger.timestamp)));
            break;
        }
        default:
            break;
    }
}

void Input::PollEvents() {
    // Taken before any event is applied, since events without a moment of their own get this one.
    // Until the next poll it is also the earliest moment a platform event can be given.
    if (_clock) _frameMoment = _clock->RealTime();
    // Must come before the loop, or it would wipe the phases and key changes that the loop sets.
    StartFrame();
    std::vector<RawEvent>& later = _later;
    std::vector<std::int64_t>& waiting = _waiting;  // sources whose events wait for the next frame, in order
    later.clear();
    waiting.clear();
    for (const RawEvent& event : _pending) {
        const bool touchEvent = event.kind == RawKind::Down || event.kind == RawKind::Move ||
                                event.kind == RawKind::Up || event.kind == RawKind::Cancel;
        // Once one event of a source waits, its later ones wait too, or they would overtake it. A
        // double tap queued within one frame shows this: poll 1 applies the first Down, poll 2 its
        // Up, poll 3 the second Down and poll 4 the second Up. Keys and the wheel do not wait.
        if (touchEvent && std::find(waiting.begin(), waiting.end(), event.source) != waiting.end()) {
            later.push_back(event);
            continue;
        }
        if (!Apply(event)) {
            waiting.push_back(event.source);
            later.push_back(event);
        }
    }
    // The events that waited now head the queue, ahead of anything that arrives before the next
    // poll.
    _pending.swap(later);  // both keep their room: a frame of input allocates nothing
}

void Input::StartFrame() {
    // Ended and cancelled touches have had their one visible frame and go now. Walking backwards
    // keeps an erase from shifting entries that are still to be visited.
    for (std::size_t i = _touches.size(); i-- > 0;) {
        if (_touches[i].phase == TouchPhase::Ended || _touches[i].phase == TouchPhase::Canceled) {
            _touches.erase(_touches.begin() + static_cast<std::ptrdiff_t>(i));
            _sources.erase(_sources.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    // Each surviving touch starts as Stationary with no movement; a Move applied later in this
    // poll changes that. _held is not cleared below because it spans frames.
    for (Touch& touch : _touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
    }
    _down.clear();
    _up.clear();
    _wheel = 0.0f;
}

// The pointer leads into _touches and is valid only until an entry is added or erased.
Touch* Input::TouchOf(std::int64_t source) {
    for (std::size_t i = 0; i < _sources.size(); ++i) {
        if (_sources[i] == source) return &_touches[i];
    }
    return nullptr;
}

int Input::FreeFingerId(std::int64_t source) const {
    if (source == kMouseSource) return 0;
    // Undoes the offset added by the Inject methods, so a script sees the finger id it passed in.
    if (source >= kScriptSource) return static_cast<int>(source - kScriptSource);
    // Takes the lowest id no current touch uses: with 0 and 2 in use, the result is 1. Id 0 is
    // also withheld while the mouse button is held.
    for (int id = 0;; ++id) {
        const bool taken =
            std::any_of(_touches.begin(), _touches.end(), [id](const Touch& t) { return t.fingerId == id; });
        if (!taken && !(id == 0 && _mouseHeld)) return id;
    }
}

// Returning false leaves the touch state as it was and makes PollEvents keep the event, and those
// following it from the same source, for the next frame.
bool Input::Apply(const RawEvent& event) {
    Touch* touch = TouchOf(event.source);
    const double moment = event.moment.value_or(_frameMoment);
    switch (event.kind) {
        case RawKind::Down:
            if (touch) return false;  // still ending from an earlier press: next frame
            _touches.push_back({FreeFingerId(event.source), TouchPhase::Began, event.position, {}, moment});
            _sources.push_back(event.source);
            _pointer = event.position;
            if (event.source == kMouseSource) _mouseHeld = true;
            return true;
        case RawKind::Move:
            // The mouse moves the pointer even with no button down, whereas a finger does so only
            // while it has a touch.
            if (event.source == kMouseSource || touch) _pointer = event.position;
            if (!touch || touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled)
                return true;
            // Several moves in one frame add up: from x = 10 to 14 and then 17, the delta is 4 + 3
            // = 7.
            touch->deltaPosition = touch->deltaPosition + (event.position - touch->position);
            touch->position = event.position;
            // A touch that began this frame stays Began even if it also moved, so the press is not
            // hidden and its moment remains that of the press.
            if (touch->phase != TouchPhase::Began) {
                touch->phase = TouchPhase::Moved;
                touch->moment = moment;
            }
            return true;
        case RawKind::Up:
        case RawKind::Cancel:
            if (event.source == kMouseSource) _mouseHeld = false;
            if (!touch) return true;
            // Ending it now would overwrite Began before the game could see it, so the release
            // waits one frame. It keeps its own moment if it carries one.
            if (touch->phase == TouchPhase::Began) return false;
            // A cancel brings no meaningful position, so the touch stays where it last was.
            if (event.kind == RawKind::Up) {
                touch->deltaPosition = touch->deltaPosition + (event.position - touch->position);
                touch->position = event.position;
                _pointer = event.position;
            }
            touch->phase = event.kind == RawKind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
            touch->moment = moment;
            return true;
        case RawKind::CancelAll:
            for (Touch& each : _touches) {
                if (each.phase == TouchPhase::Began) continue;
                each.phase = TouchPhase::Canceled;
                each.moment = moment;
            }
            _mouseHeld = false;
            return true;
        case RawKind::KeyDown:
            if (event.key == Key::Unknown) return true;
            // A key pressed and released within one frame ends up in both _down and _up but not in
            // _held, and its time is that of the release.
            _down.insert(event.key);
            _held.insert(event.key);
            _keyTimes[static_cast<std::size_t>(event.key)] = moment;
            return true;
        case RawKind::KeyUp:
            if (event.key == Key::Unknown) return true;
            _up.insert(event.key);
            _held.erase(event.key);
            _keyTimes[static_cast<std::size_t>(event.key)] = moment;
            return true;
        case RawKind::Wheel:
            // Notches from several events in a frame are summed: 1 and 0.5 give 1.5.
            _wheel += event.wheel;
            return true;
    }
    return true;
}

// A touch is still found during the frame in which it ended or was cancelled. The pointer should
// not be kept past the next poll, which may erase or move entries.
const Touch* Input::FindTouch(int fingerId) const {
    for (const Touch& touch : _touches) {
        if (touch.fingerId == fingerId) return &touch;
    }
    return nullptr;
}

void Input::InjectTouchDown(int fingerId, Vec2 position, Moment moment) {
    // Down, Move, Up and Cancel must use the same fingerId, because the source built from it is
    // what links them to one touch.
    _pending.push_back(RawEvent::Touch(RawKind::Down, kScriptSource + fingerId, position, moment));
}
void Input::InjectTouchMove(int fingerId, Vec2 position, Moment moment) {
    _pending.push_back(RawEvent::Touch(RawKind::Move, kScriptSource + fingerId, position, moment));
}
void Input::InjectTouchUp(int fingerId, Vec2 position, Moment moment) {
    _pending.push_back(RawEvent::Touch(RawKind::Up, kScriptSource + fingerId, position, moment));
}
void Input::InjectTouchCancel(int fingerId, Moment moment) {
    _pending.push_back(RawEvent::Touch(RawKind::Cancel, kScriptSource + fingerId, {}, moment));
}
void Input::InjectPointerMove(Vec2 position) {
    // Sent as an ordinary mouse move: with no mouse touch present, Apply changes just the pointer.
    _pending.push_back(RawEvent::Touch(RawKind::Move, kMouseSource, position));
}
void Input::InjectKeyDown(Key key, Moment moment) {
    _pending.push_back(RawEvent::OfKey(RawKind::KeyDown, key, moment));
}
void Input::InjectKeyUp(Key key, Moment moment) {
    _pending.push_back(RawEvent::OfKey(RawKind::KeyUp, key, moment));
}
void Input::InjectWheel(float notches) {
    _pending.push_back(RawEvent::Of(RawKind::Wheel, notches));
}

}  // namespace engine
