/*
 * Plays the game by injecting touches, driven from Tick. A frame goes either to the burning image
 * or to the lanes, and in a lane the fingers that are finished are lifted before a new press is
 * considered, so they can be used again at once. The per-lane finger records carry the state
 * between frames: a press stores the note's identity, and later frames look that note up again to
 * decide when to lift.
 */
#include "play/auto_player.h"

#include <algorithm>

#include "app/game_types.h"
#include "engine/input/input.h"
#include "engine/object/world.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "play/game_unit.h"
#include "play/ui_game.h"
#include "ui/ui_mgr.h"

namespace Framework::Play {

[[maybe_unused]] static const bool kRegistered = GameTypes::Add<AutoPlayer>();

using DEFINE::eColliderState;
using DEFINE::ePickState;

namespace {

// Lane fingers use ids from 100 up, so this id can't collide with one of them.
constexpr int kBurningFinger = 99;

engine::Vec2 RectCentre(engine::Node& node) {
    const auto corners = engine::RectTransform::Of(node).CanvasCorners();
    return {(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f};
}

}  // namespace

engine::Vec2 AutoPlayer::KeyCentre(const UI::UIGame& screen, int lane) {
    engine::Node* key = screen.KeyNode(lane);
    return key ? RectCentre(*key) : engine::Vec2{};
}

void AutoPlayer::Tick() {
    UI::UIMgr* ui = UI::UIMgr::RegisteredInstance();
    UI::UIGame* screen = ui ? ui->CurrentUI<UI::UIGame>() : nullptr;
    // PlayLanes, LiftFingers and PlayBurning dereference Input::Active() unchecked and rely on
    // this test.
    if (!screen || !engine::Input::Active()) return;
    // Stands before the started and paused checks, so the wait after a result goes on even when
    // they end the frame.
    QuitWhenReported(*screen);
    if (!screen->GameStarted() || screen->GamePaused()) return;
    if (screen->BurningRunning()) {
        PlayBurning(*screen);
        return;
    }
    PlayLanes(*screen);
}

void AutoPlayer::PlayLanes(UI::UIGame& screen) {
    engine::Input& input = *engine::Input::Active();
    for (int lane : screen.ActiveKeys()) {
        LiftFingers(screen, lane);
        const DEFINE::stGameUnit* note = NoteToPress(screen, lane);
        if (!note) continue;
        // One press per note: a finger already on it is enough.
        LaneFingers& fingers = _lanes[lane];
        bool pressed = false;
        for (int finger = 0; finger < 2; ++finger)
            pressed |= fingers.down[finger] && fingers.holding[finger] == note->_unitIndex;
        if (pressed) continue;
        // Prefers the finger whose turn it is: with next at 0 and finger 0 still down, finger 1
        // presses and next goes back to 0. With both down the note is left for a later frame.
        const int finger = fingers.down[fingers.next] ? 1 - fingers.next : fingers.next;
        if (fingers.down[finger]) continue;
        input.InjectTouchDown(FingerId(lane, finger), KeyCentre(screen, lane),
                              screen.InputMomentOf(screen.BeatOf(*note)));
        fingers.down[finger] = true;
        fingers.holding[finger] = note->_unitIndex;
        fingers.tapping[finger] = note->_nukletType != DEFINE::eNukletType::NUKLET_TAIL;
        fingers.next = 1 - finger;
        ++_presses;
    }
}

void AutoPlayer::LiftFingers(UI::UIGame& screen, int lane) {
    engine::Input& input = *engine::Input::Active();
    LaneFingers& fingers = _lanes[lane];
    for (int finger = 0; finger < 2; ++finger) {
        if (!fingers.down[finger]) continue;
        // Looked up anew each frame: a restart replaces every note.
        const DEFINE::stGameUnit* held =
            screen.NoteAt(lane, fingers.holding[finger] - lane * DEFINE::COMMON_DEFINE::UNIT_GAP_VALUE);
        // A note's identity is its slot plus lane * UNIT_GAP_VALUE, so the subtraction above
        // recovers the slot. An identity that differs means the slot now holds another note.
        const bool gone = !held || held->_unitIndex != fingers.holding[finger] || !held->_activate;
        // A tap lifts on the frame after its press; a hold once its note is resolved.
        const bool done = gone || (fingers.tapping[finger] && held->_pickState != ePickState::PICK_NONE);
        if (!done) continue;
        input.InjectTouchUp(FingerId(lane, finger), KeyCentre(screen, lane));
        fingers.down[finger] = false;
        fingers.holding[finger] = -1;
    }
}

const DEFINE::stGameUnit* AutoPlayer::NoteToPress(const UI::UIGame& screen, int lane) const {
    // The lane's first note that a press would find, if its beat comes before the next frame is
    // likely done (frame times vary a little); the press is then made at the beat itself.
    const double now = screen.PlayClock();
    // With a last frame of 0.016 s, soon is 0.024 s after now.
    const double soon = now + kPressAheadFrames * GetWorld().Time().DeltaTime();
    for (const DEFINE::stGameUnit* note : screen.ActiveNotes(lane / 2, lane % 2)) {
        if (!note || !note->_gameUnit.Get() || !note->_unitObject.Get()) continue;
        if (note->_pickState == ePickState::PICK_CLICK || note->_pickState == ePickState::PICK_STAY) continue;
        const double beat = screen.BeatOf(*note);
        // A coming note is tested at its beat, a late one at the present moment; an exit then
        // means it can no longer be hit and the search moves on.
        const eColliderState contact = screen.ContactAt(*note, std::max(beat, now));
        if (contact == eColliderState::COLLIDER_STATE_EXIT) continue;
        // The first note still hittable settles the answer: if it isn't due, later ones aren't
        // tried.
        return beat <= soon ? note : nullptr;
    }
    return nullptr;
}

void AutoPlayer::PlayBurning(const UI::UIGame& screen) {
    engine::Input& input = *engine::Input::Active();
    engine::Image* burning = screen.BurningImage();
    if (!burning) return;
    const engine::Vec2 centre = RectCentre(burning->GetNode());
    if (_burningFingerDown) {
        input.InjectTouchUp(kBurningFinger, centre);
        _burningFingerDown = false;
        return;
    }
    const double now = GetWorld().Time().Time();
    if (_lastBurningTap >= 0.0 && now - _lastBurningTap < kBurningTapSeconds) return;
    input.InjectTouchDown(kBurningFinger, centre);
    _burningFingerDown = true;
    _lastBurningTap = now;
}

void AutoPlayer::QuitWhenReported(const UI::UIGame& screen) {
    engine::Runtime* runtime = GetWorld().GetServices().runtime;
    if (!_quitAfterResult || !runtime || !runtime->Options().headless || !screen.LastScore()) return;
    const double now = GetWorld().Time().RealTime();
    // Set once, when the score is first seen: a score seen at 40.0 s asks to quit on the first
    // tick from 41.0 s.
    if (_resultSince < 0.0) _resultSince = now;
    if (now - _resultSince >= kQuitAfterResultSeconds) runtime->RequestQuit(0);
}

}  // namespace Framework::Play
