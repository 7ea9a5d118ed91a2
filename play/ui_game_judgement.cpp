// Judgement outcomes: misses and the ends of holds reported by the notes' contacts, hold ticks,
// and the combo display.
#include <algorithm>
#include <string>

#include "engine/animation/animation_player.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "play/effect_mgr.h"
#include "play/game_unit.h"
#include "play/ui_game.h"
#include "progress/game_mgr.h"
#include "tables/rows/song_table.h"
#include "tables/rows/stage_table.h"

namespace Framework::UI {

using DEFINE::eColliderState;

namespace {
constexpr float kCreatureFade = 0.1f;
}

void UIGame::ResolveNote(DEFINE::stGameUnit& note) {
    _field.Resolve(note);
    _judge.Resolve();
    _lanes.ShowTip(false);  // the player has met the first note
}

// The physics steps come before the frame's input is read, and a press made before the note left
// may still be waiting in it: the miss waits for the input.
void UIGame::ProcessColliderExit(DEFINE::stGameUnit& record) {
    _leftZone.push_back(&record);
}

void UIGame::ResolveLeftNotes() {
    for (DEFINE::stGameUnit* record : _leftZone) MissLeftNote(*record);
    _leftZone.clear();
}

void UIGame::MissLeftNote(DEFINE::stGameUnit& record) {
    DEFINE::stGameUnit* found = _field.FindActive(record);
    if (!found || found->_pickState != DEFINE::ePickState::PICK_NONE) return;
    DEFINE::stGameUnit& note = *found;
    if (Effect::EffectMgr* effects = Effect::EffectMgr::RegisteredInstance()) {
        if (engine::Node* node = note._unitObject.Get()) {
            const engine::Vec2 at = node->WorldPosition();
            effects->PlayEffect(note._failFx, {at.x, at.y, 0.0f});
        }
    }
    _judge.Miss();
    UpdateComboState(eColliderState::COLLIDER_STATE_EXIT);
    CrossFadeCreature("Bad");
    ResolveNote(note);
}

void UIGame::MissPassedNotes() {
    for (int group = 0; group < kLineGroups; ++group) {
        const engine::Node* zone = _lanes.Goal(group);
        if (!zone) continue;
        for (int side = 0; side < 2; ++side) {
            NoteField::ActiveList& list = _field.Active(group, side);
            for (std::size_t i = 0; i < list.size();) {
                const std::size_t before = list.size();
                if (list[i] && NoteField::HasPassed(*list[i], *zone)) ProcessColliderExit(*list[i]);
                if (list.size() == before) ++i;  // judged notes leave the list
            }
        }
    }
}

void UIGame::ProcessColliderPickExit(DEFINE::stGameUnit& record) {
    if (DEFINE::stGameUnit* found = _field.FindActive(record)) ResolveNote(*found);
}

void UIGame::PlayHoldTickEffect(const DEFINE::stGameUnit& record) {
    Effect::EffectMgr* effects = Effect::EffectMgr::RegisteredInstance();
    engine::Node* goal = _lanes.Goal(record.LineGroup());
    if (!effects || !goal) return;
    const engine::Vec2 at = goal->WorldPosition();
    effects->PlayEffect(record._longNoteFx, {at.x, at.y, 0.0f});
}

void UIGame::AddComboPoint(eColliderState state) {
    _judge.HoldTick(state);
    ShowScore();
}

void UIGame::ShowScore() {
    if (engine::Text* score = _txt_score.Get()) score->SetText(std::to_string(_judge.StagePlayScore()));
}

void UIGame::UpdateComboState(eColliderState state) {
    if (engine::Text* combo = _txt_combo.Get()) combo->SetText(std::to_string(_judge.ComboCount()));
    if (state == eColliderState::COLLIDER_STATE_OUT) return;
    const std::size_t shown =
        state == eColliderState::COLLIDER_STATE_EXIT ? 0 : static_cast<std::size_t>(state);
    for (std::size_t grade = 0; grade < _imgComboBack.size(); ++grade) {
        if (engine::Image* back = _imgComboBack[grade].Get()) back->GetNode().SetActive(grade == shown);
        if (engine::Node* caption = _imgComboText[grade].Get()) caption->SetActive(grade == shown);
    }
}

void UIGame::CrossFadeCreature(std::string_view state) {
    if (engine::Animator* animator = _topUnit._animNuklet.Get()) animator->CrossFade(state, kCreatureFade);
}

void UIGame::RestartSideAnimation(int side) {
    if (!_currStageTable) return;
    engine::AnimationPlayer* player = side == 1 ? _trAnimation.Get() : _tlAnimation.Get();
    if (!player) return;
    player->Stop();
    player->Play(side == 1 ? _currStageTable->m_szStageAniR : _currStageTable->m_szStageAniL);
}

}  // namespace Framework::UI
