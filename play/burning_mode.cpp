/*
 * Runs the burning gauge and the tapping mode after it as a small state held in two flags: neither
 * set, ready during the count-down, running during the taps. Begin, Run and Stop move it along in
 * that order, and the caller decides when, since ShowCountdown merely prints a number and Update
 * merely reports that the time is up. Creatures made by taps gather in one list that Update moves,
 * Stop hides and Destroy frees.
 */
#include "play/burning_mode.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "app/resource_mgr.h"
#include "engine/object/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/util/random.h"
#include "play/effect_mgr.h"
#include "play/play_textures.h"
#include "tables/rows/exp_table.h"
#include "tables/rows/unit_table.h"
#include "ui/image_from_texture.h"
#include "ui/ui_base.h"

namespace Framework::UI {

namespace {

constexpr std::string_view kBurningUnitTemplate = "burningunit";
// Distance per second in the pool's local units: a frame of 0.016 s moves a creature about 4.1.
constexpr float kBurningSpeed = 256.0f;
constexpr float kSpawnDepth = -1.0f;

void SetShown(engine::Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

void SetShown(engine::Text* text, bool shown) {
    if (text) text->GetNode().SetActive(shown);
}

float Cosine(int degrees) {
    return std::cos(static_cast<float>(degrees) * std::numbers::pi_v<float> / 180.0f);
}

}  // namespace

// With 200 notes and 60 percent, 120 hits fill the gauge, so 90 give 75. More hits than needed
// give over 100, which SetBurningGage deals with. No notes or a percent of 0 gives no value, which
// also avoids a division by zero.
std::optional<float> BurningMode::GaugeValue(int goodHits, int totalKeys, std::uint32_t gagePercent) {
    const float needed = static_cast<float>(gagePercent) / 100.0f * static_cast<float>(totalKeys);
    if (needed <= 0.0f) return std::nullopt;
    return static_cast<float>(goodHits) / needed * 100.0f;
}

void BurningMode::Bind(const UIBase& screen) {
    _objBurningUnitPool = screen.FindControl("BurningGroupPool");
    _objBurningCenter = screen.FindControl("burning_center");
    _objBurningFX = screen.FindControl("endfx");
    SetShown(_objBurningCenter.Get(), false);
    SetShown(_objBurningFX.Get(), false);
    _imgBurning = screen.FindControl<engine::Image>("img_burning");
    _gageBurning = screen.FindControl<engine::Slider>("gage_burning");
    if (engine::Slider* gauge = _gageBurning.Get()) {
        // Matches GaugeValue, whose 100 means full.
        gauge->SetRange(0.0f, 100.0f);
        gauge->SetValueWithoutNotify(0.0f);
    }
    _txtBurningExplain = screen.FindControl("txt_burning_explain");
    SetShown(_txtBurningExplain.Get(), false);
    _txtBurningCountdown = screen.FindControl<engine::Text>("txt_burning_countdown");
    // Looked up again as a plain node, so it's hidden even if it carries no Text.
    SetShown(screen.FindControl("txt_burning_countdown"), false);
    _txtBurningClickCount = screen.FindControl<engine::Text>("txt_burning_click_count");
    if (engine::Text* taps = _txtBurningClickCount.Get()) taps->SetText("0");
    SetShown(screen.FindControl("txt_burning_click_count"), false);
}

void BurningMode::ShowFresh() {
    _burningReady = _burningTime = false;
    _burnigResponCount = 0;
    if (engine::Slider* gauge = _gageBurning.Get()) {
        gauge->SetValueWithoutNotify(0.0f);
        gauge->GetNode().SetActive(true);
    }
    for (engine::Node* hidden : {_objBurningFX.Get(), _objBurningCenter.Get(), _txtBurningExplain.Get(),
                                 _objBurningUnitPool.Get()}) {
        SetShown(hidden, false);
    }
    SetShown(_txtBurningCountdown.Get(), false);
    if (engine::Text* taps = _txtBurningClickCount.Get()) {
        taps->SetText("0");
        taps->GetNode().SetActive(false);
    }
}

void BurningMode::SetBurningGage(float value) {
    engine::Slider* gauge = _gageBurning.Get();
    if (!gauge) return;
    gauge->SetValue(value);
    // Compares the slider's own reading, as GaugeFull does, so the effect and the full state
    // agree. A lower value set later doesn't hide the effect; ShowFresh and Begin do.
    if (gauge->Value() < gauge->MaxValue()) return;
    gauge->SetValue(gauge->MaxValue());
    if (engine::Node* full = _objBurningFX.Get(); full && !full->ActiveSelf()) full->SetActive(true);
}

void BurningMode::FillGauge(int goodHits, int totalKeys) {
    if (auto value = GaugeValue(goodHits, totalKeys, _rules.gagePercent)) SetBurningGage(*value);
}

bool BurningMode::GaugeFull() const {
    const engine::Slider* gauge = _gageBurning.Get();
    return gauge && gauge->Value() >= gauge->MaxValue();
}

// Enters the count-down state with a tap count of zero. The unit table is copied as pointers, so
// the rows must stay alive as long as creatures are spawned from them.
void BurningMode::Begin(const Table::ExpTable* exp, const UnitTables& units, int unitCount) {
    _listBurningItem.clear();
    _burningReady = true;
    _burningTime = false;
    _burnigResponCount = 0;
    SetShown(_txtBurningExplain.Get(), true);
    SetShown(_txtBurningCountdown.Get(), true);
    if (engine::Slider* gauge = _gageBurning.Get()) gauge->GetNode().SetActive(false);
    SetShown(_objBurningFX.Get(), false);
    if (exp) SetImageFromTexture(_imgBurning.Get(), GetItemTexture(exp->m_szBurningImg));
    _burningMaxIDXCount = unitCount;
    _burningUnitTable = units;
}

void BurningMode::ShowCountdown(int seconds) {
    if (engine::Text* countdown = _txtBurningCountdown.Get()) countdown->SetText(std::to_string(seconds));
}

void BurningMode::Run(double now) {
    SetShown(_objBurningCenter.Get(), true);
    SetShown(_txtBurningClickCount.Get(), true);
    SetShown(_txtBurningExplain.Get(), false);
    SetShown(_txtBurningCountdown.Get(), false);
    // Update subtracts this from its own now, so both must come from the same clock.
    _startBuringTime = now;
    _burningReady = false;
    _burningTime = true;
    SetShown(_objBurningUnitPool.Get(), true);
}

bool BurningMode::IsTapOn(engine::Vec2 point) const {
    engine::Image* burning = _imgBurning.Get();
    if (!_burningTime || !burning) return false;
    engine::Node& node = burning->GetNode();
    // ActiveInHierarchy also rules out an image hidden through a parent.
    return node.ActiveInHierarchy() && engine::RectTransform::Of(node).ContainsScreenPoint(point);
}

void BurningMode::SpawnBurningUnit(const Table::ExpTable* exp) {
    engine::Random& random = engine::Random::Shared();
    // The maximum keeps the range from being empty when no units were given; the check against
    // kLanes below keeps the index inside the table.
    const int pick = random.Range(0, std::max(_burningMaxIDXCount, 1));
    engine::Node* pool = _objBurningUnitPool.Get();
    engine::Image* burning = _imgBurning.Get();
    const Table::UnitTable* unit = pick < NoteField::kLanes ? _burningUnitTable[pick] : nullptr;
    if (!pool || !burning || !unit) return;
    // Fetched after the checks above, so giving up there leaves no unused node behind.
    engine::Node* node = Resource::ResourceMgr::Instance().GetUnit(kBurningUnitTemplate);
    if (!node) return;

    DEFINE::stBurningUnit flying;
    flying._unitObject = node;
    node->SetParent(pool);
    engine::Vec2 direction{Cosine(random.Range(0, 180)), Cosine(random.Range(0, 180))};
    const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
    // Angles of 60 and 120 degrees give (0.5, -0.5), scaled to about (0.71, -0.71). A zero vector
    // can't be scaled, so (0, 1) stands in for it.
    direction =
        length > 0.0f ? engine::Vec2{direction.x / length, direction.y / length} : engine::Vec2{0.0f, 1.0f};
    // The rim of the burning image, in the pool's own space.
    const engine::Vec2 centre = pool->LocalToWorld().Inverse().Apply(burning->GetNode().WorldPosition());
    // Half the width serves as the radius in every direction: an image 300 wide with that
    // direction puts the creature about (106, -106) from the centre.
    const float radius = engine::RectTransform::Of(burning->GetNode()).Size().x / 2.0f;
    node->SetLocalPosition({centre.x + radius * direction.x, centre.y + radius * direction.y});
    node->SetLocalScale({1.0f, 1.0f});
    node->SetLocalRotation(0.0f);
    flying._unitIndex = static_cast<int>(unit->m_dwID);
    flying._szFx = unit->m_szFxSuccess2;
    flying._vTargetDirection = direction;

    if (Effect::EffectMgr* effects = Effect::EffectMgr::RegisteredInstance(); effects && exp) {
        const engine::Vec2 at = node->WorldPosition();
        effects->PlayEffect(exp->m_szBurningFx, {at.x, at.y, kSpawnDepth});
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
    // Reached only when a creature was made; a call that returns early isn't counted.
    ++_burnigResponCount;
    if (engine::Text* taps = _txtBurningClickCount.Get()) taps->SetText(std::to_string(_burnigResponCount));
}

bool BurningMode::Update(float smoothDeltaTime, double now) {
    if (_burningReady) return false;
    const float step = kBurningSpeed * smoothDeltaTime;
    for (const DEFINE::stBurningUnit& flying : _listBurningItem) {
        if (engine::Node* node = flying._unitObject.Get()) {
            node->SetLocalPosition(node->LocalPosition() + engine::Vec2{flying._vTargetDirection.x * step,
                                                                        flying._vTargetDirection.y * step});
        }
    }
    // With 10 seconds and a start at 95.0, true from 105.0 on. No flag changes here; the caller
    // has to call Stop.
    return now - _startBuringTime >= static_cast<double>(_rules.seconds);
}

// Hides the creatures but keeps them in the list, so Destroy can still free their nodes; the tap
// count also stays readable.
void BurningMode::Stop() {
    _burningTime = false;
    for (const DEFINE::stBurningUnit& flying : _listBurningItem) {
        if (engine::Node* node = flying._unitObject.Get(); node && node->ActiveSelf()) node->SetActive(false);
    }
    SetShown(_objBurningUnitPool.Get(), false);
}

void BurningMode::Destroy(engine::World& world) {
    for (DEFINE::stBurningUnit& unit : _listBurningItem) {
        if (engine::Node* node = unit._unitObject.Get()) world.Destroy(*node);
    }
    // Without this the list would keep entries for destroyed nodes.
    _listBurningItem.clear();
}

}  // namespace Framework::UI
