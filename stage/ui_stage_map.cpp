// The stage map's refresh: the element buttons from the progress, the marker on the next element,
// the level badge and gauge, the texts, and the education filter.
#include <string>

#include "app/define/string_define.h"
#include "app/resource_mgr.h"
#include "engine/core/log.h"
#include "engine/object/node.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "play/effect_mgr.h"
#include "progress/experience_rules.h"
#include "progress/game_mgr.h"
#include "stage/play_time_text.h"
#include "stage/ui_popup_lab.h"
#include "stage/ui_stage.h"
#include "tables/table_helper.h"
#include "ui/image_from_texture.h"
#include "ui/label_text.h"
#include "ui/localization_mgr.h"
#include "ui/string_format.h"
#include "ui/ui_mgr.h"

namespace Framework::UI {
namespace {

using DEFINE::STRING_DEFINE;
using Table::TableHelper;

// Effects take a 3D position, so a map point gets the fixed effect depth kEffectZ.
Effect::Vec3 At(engine::Vec2 point) {
    return {point.x, point.y, Effect::EffectMgr::kEffectZ};
}

}  // namespace

// RefreshButtons has to run first: it sets the two unit indexes that RefreshMarker and the card
// below read.
void UIStage::InitStage() {
    RefreshButtons(true);
    RefreshLevel();
    RefreshMarker();
    SoundPlay(kStageMusic, false, true);
    GameMgr& game = GameMgr::Instance();
    if (game.Play().ShowStageInfo()) {
        // With no next stage the index is 0, and the card shows the last completed stage's unit
        // instead.
        const std::uint32_t unit = _nextStageUnitStartIDX != 0 ? _nextStageUnitStartIDX : _completeUnitEndIDX;
        if (auto* card = UIMgr::Instance().AddUIPopup<UIPopupLAB>())
            card->InitData(static_cast<int>(unit));
        // Cleared whether or not the card opened, so the next refresh does not ask for it again.
        game.Play().SetShowStageInfo(false);
    }
    RefreshTexts();
}

// A missing stage row leaves its index at 0, which matches no button because units count from 1.
// If the completed stage starts at unit 5 and the next at unit 6, buttons 1 to 5 show as
// completed, 6 as next and 7 to 118 as locked.
void UIStage::RefreshButtons(bool applyTextures) {
    const GameMgr& game = GameMgr::Instance();
    const Table::StageTable* completed = TableHelper::GetStageTable(game.CompleteStage());
    _completeUnitEndIDX = completed ? completed->m_dwStartUnitIDX : 0;
    const Table::StageTable* next = TableHelper::GetStageTable(game.CompleteStage() + 1);
    _nextStageUnitStartIDX = next ? next->m_dwStartUnitIDX : 0;
    for (std::uint32_t n = 1; n <= kElementCount; ++n) RefreshButton(_gameStage[n - 1], n, applyTextures);
}

// Besides setting textures, the pass with applyTextures stores the child images in the button. A
// pass without it relies on those stored pointers, so the gauge can only be filled once a texture
// pass has found "img_gage". A unit without a table row leaves its button as it was.
void UIStage::RefreshButton(stStage& button, std::uint32_t unitIDX, bool applyTextures) {
    const Table::UnitTable* unit = TableHelper::GetUnitTable(static_cast<int>(unitIDX));
    if (!unit) {
        engine::LogError("Unit Table Not Exist!!!! INDEX : " + std::to_string(unitIDX));
        return;
    }
    // ShowNuklet looks this index up in the filter group, so it must be set before the education
    // filter is applied.
    button._unitIDX = unitIDX;
    engine::Node* node = button._objStage.Get();
    if (applyTextures && node) {
        Resource::ResourceMgr& resources = Resource::ResourceMgr::Instance();
        for (std::size_t i = 0; i < node->ChildCount(); ++i) {
            engine::Node& child = node->Child(i);
            auto* image = child.GetComponent<engine::Image>();
            // A child that is switched off is passed over, and the button keeps whatever pointer
            // it already had for it.
            if (!image || !child.ActiveSelf()) continue;
            if (child.Name() == "img_edge") {
                SetImageFromTexture(image, resources.GetTexture2D("unit/back/" + unit->m_szNukletEdge));
                button._imgEdge = image;
            } else if (child.Name() == "img_name") {
                SetImageFromTexture(image, resources.GetTexture2D("unit/element/" + unit->m_szElementName));
                button._imgName = image;
            } else if (child.Name() == "img_gage") {
                // The gauge is made opaque and empty here; further down only the next element's
                // gauge is given a fill.
                engine::Color colour = image->GetColor();
                colour.a = 1.0f;
                image->SetColor(colour);
                image->SetFillAmount(0.0f);
                button._imgGage = image;
            } else if (child.Name() == "img_back") {
                button._imgBack = image;
            } else {
                engine::LogInfo("Not necessary Image : " + child.Name());
            }
        }
    }
    if (unitIDX <= _completeUnitEndIDX) {
        button.Show(true, true, false, false, false);
    } else if (unitIDX == _nextStageUnitStartIDX) {
        button.Show(false, true, true, true, false);
        const GameMgr& game = GameMgr::Instance();
        const int nextStage = game.CompleteStage() + 1;
        if (TableHelper::GetStageTable(nextStage) && button._imgGage) {
            // Progress may have no value, in which case the gauge keeps its current fill.
            if (std::optional<float> progress = Progress::StageProgress(game, nextStage))
                button._imgGage->SetFillAmount(*progress);
        }
    } else {
        button.Show(false, false, false, true, true);
    }
}

// Takes a 1-based unit, so unit 118 reads slot 117. The range check comes before the subtraction
// because 0 - 1 would wrap to a huge unsigned index. Callers can pass the "no stage" value 0 and
// get null.
engine::Node* UIStage::ElementNode(std::uint32_t unitIDX) const {
    if (unitIDX < 1 || unitIDX > kElementCount) return nullptr;
    return _gameStage[unitIDX - 1]._objStage.Get();
}

// Gauge and badge are refreshed independently: where the control, the gauge value or the level row
// is missing, that part keeps what it showed before.
void UIStage::RefreshLevel() {
    if (engine::Slider* gauge = _songExperience.Get()) {
        if (std::optional<int> progress = Progress::LevelGauge(GameMgr::Instance()))
            gauge->SetValue(static_cast<float>(*progress));
    }
    const Table::ExpTable* level = TableHelper::GetExpTable(GameMgr::Instance().UserLevel());
    if (level && _imgLevel)
        SetImageFromTexture(_imgLevel.Get(),
                            Resource::ResourceMgr::Instance().GetTexture2D(level->m_szBurningImg));
}

void UIStage::RefreshTexts() {
    const GameMgr& game = GameMgr::Instance();
    SetLabel(_txtPlayTime, Stage::PlayTimeText(game.TotalGameTime()));
    SetLabel(_txtPlayProgress, FormatString(StringByStringTable(STRING_DEFINE::STRING_19),
                                            {std::to_string(game.TotalProgressNumber())}));
    SetLabel(_txtLevel,
             FormatString(StringByStringTable(STRING_DEFINE::STRING_20), {std::to_string(game.UserLevel())}));
    SetLabel(_txtQuizPercentage, std::to_string(game.GetQuizPercentage()));
    // The title follows the current mode, so a progress reset made in education mode keeps the
    // education title.
    SetLabel(_txtStageTitle,
             StringByStringTable(_stageMode == DEFINE::eSTAGE_MODE::GAME_MODE ? STRING_DEFINE::STRING_37
                                                                              : STRING_DEFINE::STRING_38));
}

void UIStage::RefreshMarker() {
    StopNextFX();
    const std::uint32_t unit = _nextStageUnitStartIDX != 0 ? _nextStageUnitStartIDX : _completeUnitEndIDX;
    engine::Node* button = ElementNode(unit);
    Effect::EffectMgr* effects = Effect::EffectMgr::RegisteredInstance();
    if (!button || !effects) return;
    _nextFX = effects->PlayEffect(kNextEffect, At(button->WorldPosition()));
    if (_nextFX && _nextFX->ParticleObj()) _nextFX->ParticleObj()->SetActive(false);
    StartRoutine("PlayEffect", PlayEffect(unit));
}

// Marker and button are looked up after the wait, not before it, because either may be gone by
// then.
engine::Routine UIStage::PlayEffect(std::uint32_t unit) {
    co_await engine::WaitSeconds{kMarkerDelay};
    engine::Node* marker = NextMarker();
    engine::Node* button = ElementNode(unit);
    if (!marker || !button) co_return;
    // The position is taken again in case the button moved during the delay, and set before the
    // marker becomes visible so that it does not flash at the old place.
    marker->SetWorldPosition(button->WorldPosition());
    marker->SetActive(true);
}

engine::Node* UIStage::NextMarker() const {
    return _nextFX ? _nextFX->ParticleObj() : nullptr;
}

// The routine is stopped even when there is no effect, so a pending PlayEffect cannot reveal a
// marker later. The reference is dropped even if the effect manager is no longer registered.
void UIStage::StopNextFX() {
    StopRoutine("PlayEffect");
    if (!_nextFX) return;
    if (Effect::EffectMgr* effects = Effect::EffectMgr::RegisteredInstance())
        effects->StopEffect(_nextFX, false);
    _nextFX.reset();
}

void UIStage::ResetProgress() {
    (void)GameMgr::Instance().ResetProgress();  // a failed save logs itself
    // The map then shows what a fresh start with this progress shows: buttons, marker, gauge, texts.
    RefreshButtons(false);
    // The level and texts do not depend on the mode, so they are refreshed in both.
    RefreshLevel();
    RefreshTexts();
    if (_stageMode == DEFINE::eSTAGE_MODE::GAME_MODE) {
        RefreshMarker();
    } else {
        // RefreshButtons has just drawn the progress states over the education view, so the filter
        // is applied again.
        ShowNuklet(false);
    }
}

// While a quiz range is being picked the map shows its tiles unfiltered; applying the filter now
// would lock tiles the player may want to press.
void UIStage::InitEduMode() {
    if (_quizMode) return;
    SetLabel(_txtStageTitle, StringByStringTable(STRING_DEFINE::STRING_38));
    ShowNuklet(false);
}

// A visible tile gets the same flags as a completed element in RefreshButton, a hidden one the
// same as a locked element. Without a group for the current filter every tile is locked, even with
// bShowAll.
void UIStage::ShowNuklet(bool bShowAll) {
    const GameMgr& game = GameMgr::Instance();
    const int characteristic = static_cast<int>(_eCharacteristic);
    // PROPERTY_ALL uses the lookup by characteristic alone; other properties narrow the group
    // further.
    const auto* group = _eProperty == DEFINE::ePROPERTY::PROPERTY_ALL
                            ? game.GetProperty(characteristic)
                            : game.GetProperty(characteristic, static_cast<std::uint32_t>(_eProperty));
    for (const stStage& button : _gameStage) {
        const bool visible = group && (bShowAll || group->contains(button._unitIDX));
        button.Show(visible, visible, false, !visible, !visible);
    }
}

void UIStage::OnBtnClickCharacteristic(int nValue) {
    if (_quizMode) return;
    PlayClickSound();
    // Button indexes start at 0 and the enum values used here at 1, so button 2 selects value 3.
    // Pressing the current choice still clicks but changes nothing.
    const auto chosen = static_cast<DEFINE::eCHARACTERISTIC>(nValue + 1);
    if (_eCharacteristic == chosen) return;
    for (int i = 0; i < kCharacteristicCount; ++i) {
        if (engine::Node* check = _objCheckCharacteristic[static_cast<std::size_t>(i)].Get())
            check->SetActive(i == nValue);
    }
    _eCharacteristic = chosen;
    ShowNuklet(false);
}

void UIStage::DropdownPropertyValueChange(int nValue) {
    // Entry 0 is mapped by name, so it means "all" whatever number PROPERTY_ALL has; later entries
    // are used as the enum value directly.
    const auto chosen =
        nValue == 0 ? DEFINE::ePROPERTY::PROPERTY_ALL : static_cast<DEFINE::ePROPERTY>(nValue);
    if (_eProperty == chosen) return;
    _eProperty = chosen;
    ShowNuklet(false);
}

}  // namespace Framework::UI
