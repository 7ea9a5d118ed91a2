/*
 * Finds the lanes' controls, dresses the lanes that have a known unit and tracks the presses on
 * them. Bind fills the handles first; SetKeyUnit then stores an index for a lane, and Dress turns
 * the indices into textures and the list of active lanes. Hit tests, line hiding and key hints
 * read that list, so lanes absent from it do not respond. Two lanes share a line group: lane / 2
 * picks the group and lane % 2 the side within it.
 */
#include "play/lane_keys.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "play/play_textures.h"
#include "tables/rows/unit_table.h"
#include "tables/table_helper.h"
#include "ui/image_from_texture.h"
#include "ui/ui_base.h"

namespace Framework::UI {

using DEFINE::eTouchPhase;

namespace {

std::string Numbered(std::string_view name, int number) {
    return std::string(name) + std::to_string(number);
}

void Hide(engine::Node* node) {
    if (node) node->SetActive(false);
}

}  // namespace

// Controls are numbered from 1 in the template while the arrays count from 0: lane 3 is side 1 of
// group 1 and looks up Group_4, start_pos_4 and so on.
void LaneKeys::Bind(const UIBase& screen) {
    _tip = screen.FindControl("tutorial");
    for (int group = 0; group < kLineGroups; ++group) {
        _progressGroup[group].Init();
        _progressGroup[group]._objLineGroup = screen.FindControl(Numbered("Group_Line_", group + 1));
        Hide(_progressGroup[group]._objLineGroup.Get());
        _objGoal[group] = screen.FindControl(Numbered("goal_pos_", group + 1));
    }
    for (int lane = 0; lane < kLanes; ++lane) {
        DEFINE::stProgressGroup& group = _progressGroup[lane / 2];
        const int side = lane % 2;
        const int number = lane + 1;
        group._objGroup[side] = screen.FindControl(Numbered("Group_", number));
        Hide(group._objGroup[side].Get());
        group._objStartPos[side] = screen.FindControl(Numbered("start_pos_", number));
        group._objBack[side] = screen.FindControl(Numbered("img_back_", number));
        group._objLine[side] = screen.FindControl(Numbered("img_line_", number));
        Hide(group._objLine[side].Get());
        group._objTouch[side] = screen.FindControl(Numbered("img_touch_", number));
        Hide(group._objTouch[side].Get());
        DEFINE::stKeyUnit& key = _arrKeyUnit[lane];
        key._objKey = group._objGroup[side];
        // The line and touch controls are held twice: as nodes in the group to switch the lights,
        // and as images here so that Dress can change their textures.
        key._imgLine = screen.FindControl<engine::Image>(Numbered("img_line_", number));
        key._imgTouch = screen.FindControl<engine::Image>(Numbered("img_touch_", number));
        _keyHint[lane] = screen.FindControl(Numbered("txt_key_", number));
        Hide(_keyHint[lane].Get());
    }
}

// Presses and unit indices go here; the list of active lanes is rebuilt by the next Dress.
void LaneKeys::Reset() {
    _listKeyIndex.fill(0);
    ReleaseAll();
}

void LaneKeys::ReleaseAll() {
    for (DEFINE::stKeyState& state : _arrKeyState) state.Init();
}

void LaneKeys::SetKeyUnit(int lane, unsigned unitIndex) {
    // Index 0 stands for no unit given, so it never overwrites an index set before.
    if (unitIndex != 0) _listKeyIndex[lane] = unitIndex;
}

// Works in two passes: the first collects the lanes whose unit is found, in ascending order, and
// the second shows them. Nothing is hidden here, so a skipped lane's key stays as Bind or an
// earlier call left it.
void LaneKeys::Dress() {
    _listActiveKey.clear();
    for (int lane = 0; lane < kLanes; ++lane) {
        const Table::UnitTable* unit =
            Table::TableHelper::GetUnitTable(static_cast<int>(_listKeyIndex[lane]));
        if (!unit) {
            engine::LogInfo("UnitTable is null. INDEX : " + std::to_string(_listKeyIndex[lane]));
            continue;
        }
        DEFINE::stKeyUnit& key = _arrKeyUnit[lane];
        key._unitIDX = _listKeyIndex[lane];
        SetImageFromTexture(key._imgLine.Get(), GetUITexture(unit->m_szButtonLineImg));
        SetImageFromTexture(key._imgTouch.Get(), GetUITexture(unit->m_szButtonTouchImg));
        _listActiveKey.push_back(lane);
    }
    for (int lane : _listActiveKey) {
        if (engine::Node* key = _arrKeyUnit[lane]._objKey.Get()) key->SetActive(true);
        if (engine::Node* line = LineGroup(lane / 2)) line->SetActive(true);
    }
}

bool LaneKeys::Playable(int lane) const {
    return std::find(_listActiveKey.begin(), _listActiveKey.end(), lane) != _listActiveKey.end();
}

// With no active lane this gives the last group, kLineGroups - 1; with lanes 2 and 5 active it
// gives min(1, 2) = 1.
int LaneKeys::LowestActiveGroup() const {
    int lowest = kLineGroups - 1;
    for (int lane : _listActiveKey) lowest = std::min(lowest, lane / 2);
    return lowest;
}

void LaneKeys::HideLines() {
    for (int lane : _listActiveKey) Hide(LineGroup(lane / 2));
}

// Lanes are tried in ascending order, so where two keys overlap the lower lane wins.
std::optional<int> LaneKeys::LaneAt(engine::Vec2 point) const {
    for (int lane : _listActiveKey) {
        if (PointOn(Key(lane), point)) return lane;
    }
    return std::nullopt;
}

std::optional<int> LaneKeys::PressedLaneAt(engine::Vec2 point) const {
    for (int lane : _listActiveKey) {
        if (Pressed(lane) && PointOn(Key(lane), point)) return lane;
    }
    return std::nullopt;
}

void LaneKeys::Press(int lane) {
    _arrKeyState[lane].bClick = true;
    _arrKeyState[lane].eTouchState = eTouchPhase::Began;
}

// The finger's entry in _dciFingerData stays, so FingerLane can name a lane that is no longer
// pressed.
void LaneKeys::Release(int lane) {
    _arrKeyState[lane].bClick = false;
    _arrKeyState[lane].eTouchState = eTouchPhase::Ended;
    HideLights(lane);
}

std::optional<int> LaneKeys::FingerLane(int fingerId) const {
    if (auto found = _dciFingerData.find(fingerId); found != _dciFingerData.end()) return found->second;
    return std::nullopt;
}

void LaneKeys::ShowLights(int lane, bool line, bool touch) {
    DEFINE::stProgressGroup& group = _progressGroup[lane / 2];
    if (engine::Node* light = group._objLine[lane % 2].Get(); light && line) light->SetActive(true);
    if (engine::Node* light = group._objTouch[lane % 2].Get(); light && touch) light->SetActive(true);
}

void LaneKeys::HideLights(int lane) {
    DEFINE::stProgressGroup& group = _progressGroup[lane / 2];
    for (engine::Node* light : {group._objLine[lane % 2].Get(), group._objTouch[lane % 2].Get()}) Hide(light);
}

// A missing control, or one hidden by itself or by a parent, is never hit.
bool LaneKeys::PointOn(engine::Node* control, engine::Vec2 point) {
    return control && control->ActiveInHierarchy() &&
           engine::RectTransform::Of(*control).ContainsScreenPoint(point);
}

void LaneKeys::UseKeyboard(bool inUse) {
    // Hints are worked out only when the state changes, from the lanes active at that moment.
    if (inUse == _keyboardInUse) return;
    _keyboardInUse = inUse;
    for (int lane = 0; lane < kLanes; ++lane) {
        if (engine::Node* hint = _keyHint[lane].Get()) hint->SetActive(inUse && Playable(lane));
    }
}

bool LaneKeys::KeyHintShown(int lane) const {
    const engine::Node* hint = _keyHint[lane].Get();
    return hint && hint->ActiveInHierarchy();
}

void LaneKeys::ShowTip(bool shown) {
    if (engine::Node* tip = _tip.Get()) tip->SetActive(shown);
}

bool LaneKeys::TipShown() const {
    const engine::Node* tip = _tip.Get();
    return tip && tip->ActiveSelf();
}

}  // namespace Framework::UI
