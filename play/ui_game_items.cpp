// What the player does to a running play besides playing keys: the clear-all item by touch or key,
// the pause, resume and menu buttons, restart and leaving.
#include <string>

#include "engine/core/log.h"
#include "engine/object/world.h"
#include "play/ui_game.h"
#include "progress/game_mgr.h"
#include "ui/ui_mgr.h"

namespace Framework::UI {

namespace {
constexpr std::string_view kMenuPopup = "UIPopupMenu";
}  // namespace

void UIGame::OnInGameItemClick(int nIDX, bool bNeedCalcGage) {
    if (nIDX != 0) return;
    if (!ClearNotesInMotion(bNeedCalcGage)) return;
    GameMgr& game = GameMgr::Instance();
    game.RemoveItem(ItemBar::kClearAllItem);
    _items.ShowClearAllCount(game.GetItemCount(ItemBar::kClearAllItem));
    if (engine::Status saved = game.SaveItemData(); !saved) engine::LogError(saved.GetError().Describe());
}

void UIGame::UseClearAllAt(engine::Vec2 point) {
    if (_items.ClearAllShown() && _items.IsClearAllAt(point)) OnInGameItemClick(0, true);
}

void UIGame::UseClearAllByKey() {
    if (_items.ClearAllShown()) OnInGameItemClick(0, true);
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
