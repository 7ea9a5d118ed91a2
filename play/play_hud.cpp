/*
 * Shows the state of a play by switching, filling and animating controls that are looked up once.
 * Bind must come first, since it fills the handles; Dress then puts the stage's textures, clips
 * and creature into them, and ShowFresh sets the starting look. During play the score, combo and
 * mood calls update their own controls. A grade is an index from 0 to 3 shared by the backgrounds,
 * captions and stage textures, so their order must agree.
 */
#include "play/play_hud.h"

#include <string>

#include "app/common_function.h"
#include "app/resource_mgr.h"
#include "engine/animation/animation_player.h"
#include "engine/animation/animator.h"
#include "engine/object/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "play/play_textures.h"
#include "tables/rows/stage_table.h"
#include "ui/image_from_texture.h"
#include "ui/ui_base.h"

namespace Framework::UI {

using DEFINE::eColliderState;

namespace {

std::string Numbered(std::string_view name, std::size_t number) {
    return std::string(name) + std::to_string(number);
}

// A label the template lacks is skipped, so callers need no check of their own.
void SetText(const engine::Handle<engine::Text>& label, const std::string& text) {
    if (engine::Text* shown = label.Get()) shown->SetText(text);
}

}  // namespace

void PlayHud::Bind(const UIBase& screen) {
    for (std::size_t grade = 0; grade < kGrades; ++grade) {
        _comboBackground[grade] = screen.FindControl<engine::Image>(Numbered("img_combo_", grade));
        _comboCaption[grade] = screen.FindControl(Numbered("img_combo_text_", grade));
    }
    for (std::size_t grade = 0; grade < kGrades; ++grade) {
        if (engine::Image* back = _comboBackground[grade].Get()) back->GetNode().SetActive(false);
        if (engine::Node* caption = _comboCaption[grade].Get()) caption->SetActive(false);
    }
    _creatureSlot = screen.FindControl("nuklet");
    _combo = screen.FindControl("obj_combo");
    _countdown = screen.FindControl<engine::Text>("txt_countdown");
    SetText(_countdown, "");
    _comboText = screen.FindControl<engine::Text>("txt_combo");
    _scoreText = screen.FindControl<engine::Text>("txt_score");
    SetText(_comboText, "0");
    SetText(_scoreText, "0");
    _sideAnimation[0] = screen.FindControl<engine::AnimationPlayer>("effect_L");
    _sideAnimation[1] = screen.FindControl<engine::AnimationPlayer>("effect_R");
    for (const auto& side : _sideAnimation) {
        if (engine::AnimationPlayer* player = side.Get()) player->Stop();
    }
    _effectPoint[0] = screen.FindControl("fx_lpoint");
    _effectPoint[1] = screen.FindControl("fx_rpoint");
    _background = screen.FindControl<engine::Image>("Img_Back");
}

void PlayHud::Dress(const Table::StageTable& stage) {
    Resource::ResourceMgr& resources = Resource::ResourceMgr::Instance();
    const std::string creature = Common::CommonFunction::_SplitFileName(stage.m_szNuklet);
    // If no creature is found, the handles keep what they had and the rest of the stage is still
    // dressed.
    if (engine::Node* instance = resources.GetCreature(creature)) {
        _creature = instance;
        instance->SetParent(_creatureSlot.Get());
        // Position and scale are set after the parent, as they are relative to the slot.
        instance->SetLocalPosition({0.0f, 0.0f});
        instance->SetLocalScale({1.0f, 1.0f});
        _creatureAnimator = instance->GetComponentInSubtree<engine::Animator>();
    }

    // The order is that of the grades, Bad to Perfect, because ShowCombo picks the background by
    // the same index.
    const std::string* backgrounds[kGrades] = {&stage.m_szBadBackground, &stage.m_szGoodBackground,
                                               &stage.m_szGreatBackground, &stage.m_szPerfectBackground};
    for (std::size_t grade = 0; grade < kGrades; ++grade) {
        SetImageFromTexture(_comboBackground[grade].Get(), GetTexture(*backgrounds[grade]));
    }
    SetImageFromTexture(_background.Get(), GetTexture(stage.m_szNormalBackground));

    // The names are kept because RestartSideAnimation later plays the clips by name.
    _sideClip = {stage.m_szStageAniL, stage.m_szStageAniR};
    for (std::size_t side = 0; side < _sideAnimation.size(); ++side) {
        engine::AnimationPlayer* player = _sideAnimation[side].Get();
        if (!player) continue;
        const std::string& clipName = _sideClip[side];
        // A clip the player already has under this name is not fetched again, so a stage can be
        // dressed twice.
        if (!player->HasClip(clipName)) {
            if (auto clip = resources.GetAnimationClip(clipName)) player->AddClip(std::move(clip), clipName);
        }
        player->SetWrapMode(clipName, engine::WrapMode::Once);
    }
}

void PlayHud::ShowFresh() {
    if (engine::Node* combo = _combo.Get()) combo->SetActive(true);
    for (std::size_t grade = 0; grade < kGrades; ++grade) {
        if (engine::Image* back = _comboBackground[grade].Get()) back->GetNode().SetActive(false);
        if (engine::Node* caption = _comboCaption[grade].Get()) caption->SetActive(false);
    }
    SetText(_comboText, "0");
    SetText(_scoreText, "0");
}

// ShowFresh brings the combo back, but not the creature.
void PlayHud::HideForBurning() {
    for (engine::Node* hidden : {_combo.Get(), _creature.Get()}) {
        if (hidden) hidden->SetActive(false);
    }
}

void PlayHud::DestroyCreature(engine::World& world) {
    if (engine::Node* creature = _creature.Get()) world.Destroy(*creature);
    // Both handles are dropped, as the animator sits within the destroyed instance; a second call
    // then does nothing.
    _creature.Reset();
    _creatureAnimator.Reset();
}

void PlayHud::ShowCountdown(int seconds) {
    if (engine::Text* text = _countdown.Get()) {
        // HideCountdown switches the node off, so it must be switched on again for the number to
        // be seen.
        text->GetNode().SetActive(true);
        text->SetText(std::to_string(seconds));
    }
}

// Changes the text only; the node must already be on, as ShowCountdown leaves it.
void PlayHud::ShowStartCaption() {
    SetText(_countdown, "START");
}

void PlayHud::HideCountdown() {
    if (engine::Text* text = _countdown.Get()) text->GetNode().SetActive(false);
}

void PlayHud::ShowScore(int score) {
    SetText(_scoreText, std::to_string(score));
}

// The count is written for any state, but OUT then leaves the grade shown before in place.
void PlayHud::ShowCombo(int combo, eColliderState state) {
    SetText(_comboText, std::to_string(combo));
    if (state == eColliderState::COLLIDER_STATE_OUT) return;
    // The state's value serves as the grade index, so the enumeration must keep Good, Great and
    // Perfect at 1, 2 and 3. EXIT becomes 0; a value of 2 leaves only the third background and
    // caption on.
    const std::size_t shown =
        state == eColliderState::COLLIDER_STATE_EXIT ? 0 : static_cast<std::size_t>(state);
    for (std::size_t grade = 0; grade < kGrades; ++grade) {
        if (engine::Image* back = _comboBackground[grade].Get()) back->GetNode().SetActive(grade == shown);
        if (engine::Node* caption = _comboCaption[grade].Get()) caption->SetActive(grade == shown);
    }
}

void PlayHud::CrossFadeCreature(std::string_view mood) {
    if (engine::Animator* animator = _creatureAnimator.Get()) animator->CrossFade(mood, kCreatureFade);
}

void PlayHud::RestartSideAnimation(int side) {
    // Any side other than 1 counts as left.
    engine::AnimationPlayer* player = _sideAnimation[side == 1 ? 1 : 0].Get();
    if (!player) return;
    // Stopping first makes a clip that is still running begin again.
    player->Stop();
    player->Play(_sideClip[side == 1 ? 1 : 0]);
}

engine::Node* PlayHud::EffectPoint(int side) const {
    return _effectPoint[side == 1 ? 1 : 0].Get();
}

std::string_view PlayHud::MoodOf(eColliderState grade) {
    switch (grade) {
        case eColliderState::COLLIDER_STATE_GOOD:
            return "Good";
        case eColliderState::COLLIDER_STATE_GREAT:
            return "Great";
        case eColliderState::COLLIDER_STATE_PERFECT:
            return "Perfect";
        // Takes in the states that are no grade as well, so EXIT and OUT also give Bad.
        default:
            return "Bad";
    }
}

}  // namespace Framework::UI
