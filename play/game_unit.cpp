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

eColliderState GameUnit::GradeByDistance(float distance) {
    if (distance <= static_cast<float>(DEFINE::COMMON_DEFINE::GRADE_PERFECT))
        return eColliderState::COLLIDER_STATE_PERFECT;
    if (distance <= static_cast<float>(DEFINE::COMMON_DEFINE::GRADE_GREAT))
        return eColliderState::COLLIDER_STATE_GREAT;
    return eColliderState::COLLIDER_STATE_GOOD;
}

double GameUnit::FrameClock() const {
    return GetWorld().Time().Time();
}

UI::UIGame* GameUnit::PlayScreen() {
    UI::UIMgr* ui = UI::UIMgr::RegisteredInstance();
    return ui ? ui->CurrentUI<UI::UIGame>() : nullptr;
}

void GameUnit::OnTriggerEnter(engine::Node& other) {
    if (!other.CompareTag(kGoalTag)) return;
    _colliderState = eColliderState::COLLIDER_STATE_GOOD;
    if (_gameUnit && _gameUnit->_nukletType == eNukletType::NUKLET_TAIL)
        _longNoteStartEnterTime = FrameClock();
}

void GameUnit::OnTriggerStay(engine::Node& other) {
    if (!other.CompareTag(kGoalTag) || !_gameUnit) return;
    DEFINE::stGameUnit& note = *_gameUnit;
    if (!note._activate || note._pickState == ePickState::PICK_CLICK) return;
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
    const std::optional<double> letGo = screen->LaneReleaseMoment(note.LineGroup() * 2 + note.Side());
    const double until = letGo ? std::min(now, *letGo) : now;
    if (until - _longNoteStartEnterTime > note._longNoteTime) {
        screen->ProcessColliderPickExit(note);
    } else if (until - _startPickTime > UI::UIGame::kHoldTickSeconds) {
        screen->PlayHoldTickEffect(note);
        screen->AddComboPoint(_colliderState);
        screen->Vibrate();
        _startPickTime = until;
    }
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
        screen->ProcessColliderPickExit(note);
    } else {
        screen->ProcessColliderExit(note);
    }
}

}  // namespace Framework::Unit
