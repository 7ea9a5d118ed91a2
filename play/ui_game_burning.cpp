// Burning mode: Great and Perfect hits fill the gauge; a full gauge at the end of the song gives a
// three-second count-down and then the song's burning time of tapping the burning image, each tap
// sending a creature of the stage flying. The taps earn the burning bonus.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "app/resource_mgr.h"
#include "engine/object/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/util/random.h"
#include "play/effect_mgr.h"
#include "play/ui_game.h"
#include "progress/game_mgr.h"
#include "tables/rows/exp_table.h"
#include "tables/rows/song_table.h"
#include "tables/rows/unit_table.h"
#include "tables/table_helper.h"
#include "ui/image_from_texture.h"

namespace Framework::UI {

namespace {

constexpr std::string_view kBurningUnitTemplate = "burningunit";
constexpr float kBurningSpeed = 256.0f;
constexpr float kSpawnDepth = -1.0f;

void SetShown(engine::Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

float Cosine(int degrees) { return std::cos(static_cast<float>(degrees) * std::numbers::pi_v<float> / 180.0f); }

}  // namespace

void UIGame::CheckBurningGage() {
    if (!_currSongTable) return;
    const float needed = static_cast<float>(_currSongTable->m_dwBurningGage) / 100.0f * static_cast<float>(_totalKeyCount);
    if (needed <= 0.0f) return;
    SetBurningGage(static_cast<float>(_hitCount[2] + _hitCount[3]) / needed * 100.0f);
}

void UIGame::SetBurningGage(float fValue) {
    engine::Slider* gauge = _gageBurning.Get();
    if (!gauge) return;
    gauge->SetValue(fValue);
    if (gauge->Value() < gauge->MaxValue()) return;
    gauge->SetValue(gauge->MaxValue());
    if (engine::Node* full = _objBurningFX.Get(); full && !full->ActiveSelf()) full->SetActive(true);
}

void UIGame::StartBurningOnce() {
    if (_burningReady || _burningTime) return;
    StartRoutine(std::string(kBurningRoutine), StartBurning());
}

engine::Routine UIGame::StartBurning() {
    _listBurningItem.clear();
    _burningReady = true;
    _burningTime = false;
    _burningMoveSpeed = kBurningSpeed;
    _burnigResponCount = 0;
    ReleaseMusic();
    SoundPlay(kBurningMusic, true, true);

    SetShown(_txtBurningExplain.Get(), true);
    if (engine::Text* countdown = _txtBurningCountdown.Get()) countdown->GetNode().SetActive(true);
    if (engine::Slider* gauge = _gageBurning.Get()) gauge->GetNode().SetActive(false);
    for (engine::Node* hidden : {_objUsedItem.Get(), _objInGameItem.Get(), _objCombo.Get(), _objBurningFX.Get(),
                                 _objActiveUnitPool.Get(), _objNuklet.Get()}) {
        SetShown(hidden, false);
    }
    for (int lane : _listActiveKey) SetShown(_progressGroup[lane / 2]._objLineGroup.Get(), false);
    if (_expTable) SetImageFromTexture(_imgBurning.Get(), GetItemTexture(_expTable->m_szBurningImg));

    GameMgr& game = GameMgr::Instance();
    _burningMaxIDXCount = static_cast<int>(game.CurrentSelectLine()) * 2 + 2;
    _burningUnitTable.fill(nullptr);
    for (int j = 0; j < _burningMaxIDXCount && j < kLanes; ++j) {
        _burningUnitTable[j] =
            Table::TableHelper::GetUnitTable(std::min(static_cast<int>(game.CurrentUnitIDX()) + j, kLastUnit));
    }

    const double end = FrameClock() + kCountDownSeconds;
    while (FrameClock() <= end) {
        if (engine::Text* countdown = _txtBurningCountdown.Get()) {
            countdown->SetText(std::to_string(static_cast<int>(end - FrameClock()) + 1));
        }
        co_await engine::NextFrame{};
    }
    SetShown(_objBurningCenter.Get(), true);
    if (engine::Text* taps = _txtBurningClickCount.Get()) taps->GetNode().SetActive(true);
    SetShown(_txtBurningExplain.Get(), false);
    if (engine::Text* countdown = _txtBurningCountdown.Get()) countdown->GetNode().SetActive(false);
    _startBuringTime = FrameClock();
    _burningReady = false;
    _burningTime = true;
    SetShown(_objBurningUnitPool.Get(), true);
}

void UIGame::SpawnBurningUnit() {
    engine::Random& random = engine::Random::Shared();
    const int pick = random.Range(0, std::max(_burningMaxIDXCount, 1));
    engine::Node* pool = _objBurningUnitPool.Get();
    engine::Image* burning = _imgBurning.Get();
    const Table::UnitTable* unit = pick < kLanes ? _burningUnitTable[pick] : nullptr;
    if (!pool || !burning || !unit) return;
    engine::Node* node = Resource::ResourceMgr::Instance().GetUnit(kBurningUnitTemplate);
    if (!node) return;

    DEFINE::stBurningUnit flying;
    flying._unitObject = node;
    node->SetParent(pool);
    engine::Vec2 direction{Cosine(random.Range(0, 180)), Cosine(random.Range(0, 180))};
    const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
    direction = length > 0.0f ? engine::Vec2{direction.x / length, direction.y / length} : engine::Vec2{0.0f, 1.0f};
    // The rim of the burning image, in the pool's own space.
    const engine::Vec2 centre = pool->LocalToWorld().Inverse().Apply(burning->GetNode().WorldPosition());
    const float radius = engine::RectTransform::Of(burning->GetNode()).Size().x / 2.0f;
    node->SetLocalPosition({centre.x + radius * direction.x, centre.y + radius * direction.y});
    node->SetLocalScale({1.0f, 1.0f});
    node->SetLocalRotation(0.0f);
    flying._unitIndex = static_cast<int>(unit->m_dwID);
    flying._szFx = unit->m_szFxSuccess2;
    flying._vTargetDirection = direction;

    if (Effect::EffectMgr* effects = Effect::EffectMgr::RegisteredInstance(); effects && _expTable) {
        const engine::Vec2 at = node->WorldPosition();
        effects->PlayEffect(_expTable->m_szBurningFx, {at.x, at.y, kSpawnDepth});
    }
    node->VisitSubtree([&](engine::Node& child) {
        engine::Image* image = child.GetComponent<engine::Image>();
        if (!image) return;
        if (child.Name() == "img_edge") {
            SetImageFromTexture(image, GetUnitBackTexture(unit->m_szNukletEdge));
            flying._imgUnitEdge = image;
        } else if (child.Name() == "img_element") {
            SetImageFromTexture(image, GetUnitTexture(unit->m_szElementName));
            flying._imgUnitName = image;
        }
    });
    node->SetActive(true);
    _listBurningItem.push_back(std::move(flying));
    ++_burnigResponCount;
    if (engine::Text* taps = _txtBurningClickCount.Get()) taps->SetText(std::to_string(_burnigResponCount));
}

void UIGame::UpdateBurning() {
    if (_burningReady) return;
    // Nothing judges these against the music, so the smoothed frame time is right for them.
    const float step = _burningMoveSpeed * GetWorld().Time().SmoothDeltaTime();
    for (const DEFINE::stBurningUnit& flying : _listBurningItem) {
        if (engine::Node* node = flying._unitObject.Get()) {
            node->SetLocalPosition(node->LocalPosition() + engine::Vec2{flying._vTargetDirection.x * step,
                                                                        flying._vTargetDirection.y * step});
        }
    }
    if (_currSongTable && FrameClock() - _startBuringTime >= static_cast<double>(_currSongTable->m_dwBurningTime)) {
        StopBurning();
    }
}

void UIGame::StopBurning() {
    _burningTime = false;
    for (const DEFINE::stBurningUnit& flying : _listBurningItem) {
        if (engine::Node* node = flying._unitObject.Get(); node && node->ActiveSelf()) node->SetActive(false);
    }
    SetShown(_objBurningUnitPool.Get(), false);
    GamePlayEnd();
}

}  // namespace Framework::UI
