// The play screen's controls: found by name in its template, prepared and bound to their handlers.
#include <string>

#include "app/resource_mgr.h"
#include "engine/animation/animation_player.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "play/ui_game.h"
#include "progress/game_mgr.h"
#include "tables/rows/stage_table.h"
#include "tables/table_helper.h"

namespace Framework::UI {

namespace {

// Wires the screen to its template before play: an optional stage effect layer goes in first, then
// nodes and components are looked up by name and kept in handles, then the lanes, burning mode and
// item bar bind themselves to the screen. Lookups can come back empty, so a control is checked
// before it is touched here. Button and dropdown events reach the screen's handlers through
// lambdas that capture it.
std::string Numbered(std::string_view name, int number) {
    return std::string(name) + std::to_string(number);
}

void Hide(engine::Node* node) {
    if (node) node->SetActive(false);
}

}  // namespace

bool UIGame::RegisterControls() {
    // The layer is optional: without the effect point, the stage's row or the prefab, registration
    // simply carries on.
    if (engine::Node* effectPoint = FindControl("eff_point")) {
        const Table::StageTable* stage =
            Table::TableHelper::GetStageTable(GameMgr::Instance().Play().CurrentStage());
        if (stage) {
            if (engine::Node* layer =
                    Resource::ResourceMgr::Instance().InstantiateUI("Prefabs/UI/" + stage->m_szStageEffect)) {
                layer->SetParent(effectPoint);
                layer->SetLocalPosition({0.0f, 0.0f});
                layer->SetLocalScale({1.0f, 1.0f});
                // Run once the layer hangs below the root, and before the lookups that follow.
                InitUIControls(UIROOT());
            }
        }
    }

    _lanes.Bind(*this);
    // Grades 0 to 3 give names such as img_combo_0 and img_combo_text_0; both parts start hidden.
    for (int grade = 0; grade < 4; ++grade) {
        _imgComboBack[grade] = FindControl<engine::Image>(Numbered("img_combo_", grade));
        if (engine::Image* back = _imgComboBack[grade].Get()) Hide(&back->GetNode());
        _imgComboText[grade] = FindControl(Numbered("img_combo_text_", grade));
        Hide(_imgComboText[grade].Get());
    }
    _objActiveUnitPool = FindControl("ActiveUnitPool");
    _topUnit._objNuklet = FindControl("nuklet");
    _objCombo = FindControl("obj_combo");
    _txt_countdown = FindControl<engine::Text>("txt_countdown");
    if (engine::Text* countdown = _txt_countdown.Get()) countdown->SetText("");
    _txt_combo = FindControl<engine::Text>("txt_combo");
    _txt_score = FindControl<engine::Text>("txt_score");
    for (engine::Text* label : {_txt_combo.Get(), _txt_score.Get()}) {
        if (label) label->SetText("0");
    }

    _objPause = FindControl("btn_Pause");
    _objResume = FindControl("btn_Resume");
    ButtonAddListner("btn_Pause", [this] { OnBtnClickPause(); });
    ButtonAddListner("btn_Resume", [this] { OnBtnClickResume(); });
    ButtonAddListner("btn_Menu", [this] { OnBtnClickMenu(); });
    // Has to follow the two lookups above, as it reads their handles.
    SetPauseButtons(false);
    _dropDownSpeed = FindControl<engine::Dropdown>("Dropdown_speed");
    if (engine::Dropdown* speed = _dropDownSpeed.Get()) {
        speed->AddValueChangedListener([this](int value) { DropdownSpeedValueChange(value); });
    }

    _tlAnimation = FindControl<engine::AnimationPlayer>("effect_L");
    _trAnimation = FindControl<engine::AnimationPlayer>("effect_R");
    for (engine::AnimationPlayer* player : {_tlAnimation.Get(), _trAnimation.Get()}) {
        if (player) player->Stop();
    }
    _fxPoint[0] = FindControl("fx_lpoint");
    _fxPoint[1] = FindControl("fx_rpoint");
    _imgBack = FindControl<engine::Image>("Img_Back");

    _burning.Bind(*this);

    _items.Bind(*this);

    // The tip shows only when DoTutorial returns false for "InGame".
    _lanes.ShowTip(!GameMgr::Instance().DoTutorial("InGame"));
    return true;
}

// Shows one button and hides the other, so pause and resume are not offered together.
void UIGame::SetPauseButtons(bool paused) {
    if (engine::Node* pause = _objPause.Get()) pause->SetActive(!paused);
    if (engine::Node* resume = _objResume.Get()) resume->SetActive(paused);
}

}  // namespace Framework::UI
