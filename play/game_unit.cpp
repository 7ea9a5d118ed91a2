/*
 * Turns a note's contacts with its goal zone into grades, hold ticks and misses, and reports them
 * to the play screen. Entering starts a long note's hold time, each step inside either regrades an
 * unplayed note or scores a held one, and leaving settles what is still open. Ticks are worked out
 * from elapsed play time and compared with _holdTicks, so the physics steps and ScoreHoldUntil can
 * both ask for the same ticks without scoring them twice.
 */
#include "play/game_unit.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "app/define/common_define.h"
#include "app/game_types.h"
#include "engine/object/node.h"
#include "engine/object/world.h"
#include "play/play_records.h"
#include "play/ui_game.h"
#include "ui/ui_mgr.h"

namespace Framework::Unit {

[[maybe_unused]] static const bool kRegistered = GameTypes::Add<GameUnit>();

using DEFINE::eColliderState;
using DEFINE::eNukletType;
using DEFINE::ePickState;

// The limits are inclusive, and there is no miss here: whatever lies beyond GREAT is GOOD, since
// touching the zone at all earns that much.
eColliderState GameUnit::GradeByDistance(float distance) {
    if (distance <= static_cast<float>(DEFINE::COMMON_DEFINE::GRADE_PERFECT))
        return eColliderState::COLLIDER_STATE_PERFECT;
    if (distance <= static_cast<float>(DEFINE::COMMON_DEFINE::GRADE_GREAT))
        return eColliderState::COLLIDER_STATE_GREAT;
    return eColliderState::COLLIDER_STATE_GOOD;
}

double GameUnit::FrameClock() const {
    // The clock the notes run on, which the play screen keeps on the music.
    const UI::UIGame* screen = PlayScreen();
    return screen ? screen->PlayClock() : GetWorld().Time().Time();
}

UI::UIGame* GameUnit::PlayScreen() {
    UI::UIMgr* ui = UI::UIMgr::RegisteredInstance();
    return ui ? ui->CurrentUI<UI::UIGame>() : nullptr;
}

void GameUnit::OnTriggerEnter(engine::Node& other) {
    if (!other.CompareTag(kGoalTag)) return;
    _colliderState = eColliderState::COLLIDER_STATE_GOOD;
    if (_gameUnit && _gameUnit->_nukletType == eNukletType::NUKLET_TAIL) {
        _longNoteStartEnterTime = FrameClock();
        // Starts again from zero together with the entry time; the two must change together, as
        // the ticks due are counted from that time.
        _holdTicks = 0;
    }
}

void GameUnit::OnTriggerStay(engine::Node& other) {
    if (!other.CompareTag(kGoalTag) || !_gameUnit) return;
    DEFINE::stGameUnit& note = *_gameUnit;
    if (!note._activate || note._pickState == ePickState::PICK_CLICK) return;
    // Until the note is held, each step replaces the grade with one for the current x distance.
    // Once held, the steps stop regrading.
    if (note._pickState != ePickState::PICK_STAY) {
        _colliderState = GradeByDistance(std::fabs(GetNode().LocalPosition().x - other.LocalPosition().x));
        return;
    }
    if (note._nukletType != eNukletType::NUKLET_TAIL) return;
    UI::UIGame* screen = PlayScreen();
    if (!screen) return;
    // A hold let go of in this frame counts up to the moment it was let go of; the play screen
    // resolves it when it reads the release.
    const double now = FrameClock();
    // Lanes are numbered in pairs, so line group 1 with side 1 is lane 3.
    const std::optional<double> letGo = screen->LaneReleaseMoment(note.LineGroup() * 2 + note.Side());
    const double held = (letGo ? std::min(now, *letGo) : now) - _longNoteStartEnterTime;
    if (held > note._longNoteTime) {
        // Tops the ticks up before the hold is closed, as a long frame may have jumped over
        // several.
        PlayHoldTicks(*screen, HoldTickTotal(note));
        screen->ProcessColliderPickExit(note);
    } else {
        // The small allowance keeps a tick that falls on a frame's time from slipping to the next frame.
        const int due = static_cast<int>(std::floor(held / UI::UIGame::kHoldTickSeconds + 1e-6));
        // With ticks of 0.1 s, a hold of 0.32 s has 3 due; if 1 was scored before, two are played
        // now.
        PlayHoldTicks(*screen, std::min(due, HoldTickTotal(note)));
    }
}

void GameUnit::ScoreHoldUntil(UI::UIGame& screen, double playMoment) {
    if (!_gameUnit || _gameUnit->_nukletType != eNukletType::NUKLET_TAIL) return;
    const double held = playMoment - _longNoteStartEnterTime;
    const int due = static_cast<int>(std::floor(held / UI::UIGame::kHoldTickSeconds + 1e-6));
    // A moment before the note entered its zone gives a negative count, which becomes 0.
    PlayHoldTicks(screen, std::clamp(due, 0, HoldTickTotal(*_gameUnit)));
}

int GameUnit::HoldTickTotal(const DEFINE::stGameUnit& note) {
    // Rounded rather than cut, since a quotient such as 0.3 / 0.1 can come out just under 3 and
    // lose the last tick.
    return static_cast<int>(std::lround(note._longNoteTime / UI::UIGame::kHoldTickSeconds));
}

void GameUnit::PlayHoldTicks(UI::UIGame& screen, int due) {
    if (_holdTicks >= due) return;
    for (; _holdTicks < due; ++_holdTicks) {
        screen.PlayHoldTickEffect(*_gameUnit);
        screen.AddComboPoint(_colliderState);
    }
    // One vibration for the whole batch, however many ticks it caught up on.
    screen.Vibrate();
}

void GameUnit::OnTriggerExit(engine::Node& other) {
    if (!other.CompareTag(kGoalTag) || !_gameUnit) return;
    DEFINE::stGameUnit& note = *_gameUnit;
    if (!note._activate || note._pickState == ePickState::PICK_CLICK ||
        note._pickState == ePickState::PICK_UP)
        return;
    _colliderState = eColliderState::COLLIDER_STATE_EXIT;
    UI::UIGame* screen = PlayScreen();
    if (!screen) return;
    if (note._pickState == ePickState::PICK_STAY) {
        if (note._nukletType == eNukletType::NUKLET_TAIL) PlayHoldTicks(*screen, HoldTickTotal(note));
        screen->ProcessColliderPickExit(note);
    } else {
        screen->ProcessColliderExit(note);
    }
}

}  // namespace Framework::Unit
