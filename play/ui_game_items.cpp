// What the player does to a running play besides playing keys: the clear-all item, pause and
// resume (also when the application goes to the background), the menu, restart and leaving.
#include <string>

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/object/world.h"
#include "engine/ui/text.h"
#include "play/effect_mgr.h"
#include "play/ui_game.h"
#include "progress/game_mgr.h"
#include "sound/sound_mgr.h"
#include "ui/ui_mgr.h"

namespace Framework::UI {

using DEFINE::eColliderState;
using DEFINE::ePickState;

namespace {
constexpr std::string_view kMenuPopup = "UIPopupMenu";
}  // namespace

void UIGame::OnInGameItemClick(int nIDX, bool bNeedCalcGage) {
    if (nIDX != 0) return;
    GameMgr& game = GameMgr::Instance();
    Effect::EffectMgr* effects = Effect::EffectMgr::RegisteredInstance();
    bool cleared = false;
    _field.ForEachActive([&](DEFINE::stGameUnit& note) {
        engine::Node* node = note._unitObject.Get();
        if (effects && node) {
            const engine::Vec2 at = node->WorldPosition();
            effects->PlayEffect(note._successFx, {at.x, at.y, 0.0f});
        }
        note._pickState = ePickState::PICK_CLICK;
        note._activate = false;
        if (node) node->SetActive(false);
        _judge.Hit(eColliderState::COLLIDER_STATE_PERFECT);
        _judge.Resolve();
        if (bNeedCalcGage) CheckBurningGage();
        cleared = true;
    });
    if (!cleared) return;

    Vibrate();
    RestartSideAnimation(0);
    RestartSideAnimation(1);
    CrossFadeCreature("Perfect");
    ShowScore();
    UpdateComboState(eColliderState::COLLIDER_STATE_PERFECT);
    _field.ClearActive();
    game.RemoveItem(ItemBar::kClearAllItem);
    _items.ShowClearAllCount(game.GetItemCount(ItemBar::kClearAllItem));
    if (engine::Status saved = game.SaveItemData(); !saved) engine::LogError(saved.GetError().Describe());
}

void UIGame::OnBtnClickPause() {
    PlayClickSound();
    GamePause();
}

void UIGame::OnBtnClickResume() {
    PlayClickSound();
    GameResume();
}

void UIGame::OnBtnClickMenu() {
    PlayClickSound();
    GamePause();
    UIMgr::Instance().AddUIPopup(kMenuPopup);
}

void UIGame::OnBackKeyPressed() {
    if (!_gameStart || _gamePause || !LanesTakeInput()) {
        UIBase::OnBackKeyPressed();
        return;
    }
    OnBtnClickMenu();
}

void UIGame::GamePause() {
    GetWorld().Time().SetTimeScale(0.0f);
    _gamePause = true;
    SetPauseButtons(true);
    if (_musicID >= 0) {
        if (engine::AudioSystem* audio = engine::AudioSystem::Of(GetWorld())) audio->Music().Pause(_musicID);
    }
    if (Sound::SoundMgr* sound = Sound::SoundMgr::RegisteredInstance()) sound->OnGamePause(true);
}

void UIGame::GameResume() {
    GetWorld().Time().SetTimeScale(1.0f);
    _gamePause = false;
    SetPauseButtons(false);
    if (_musicID >= 0) {
        if (engine::AudioSystem* audio = engine::AudioSystem::Of(GetWorld())) audio->Music().Resume(_musicID);
    }
    if (Sound::SoundMgr* sound = Sound::SoundMgr::RegisteredInstance()) sound->OnGamePause(false);
}

void UIGame::GameRestart() {
    ResetData();
    InitStage(GameMgr::Instance().Play().CurrentStage());
    StartRoutine(std::string(kCountDownRoutine), CountDown());
}

void UIGame::GotoStage() {
    GetWorld().Time().SetTimeScale(1.0f);
    StopAllRoutines();
    ReleaseMusic();
    UIMgr::Instance().GotoStage();
}

}  // namespace Framework::UI
