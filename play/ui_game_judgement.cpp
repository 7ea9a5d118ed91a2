// The notes in motion and their judgement: moving them and setting them in motion, a press that
// finds its note or misses, the end of a hold, misses and the ends of holds reported by the notes'
// contacts, hold ticks, the clear-all item's hits, and what the display shows of each outcome.
#include <algorithm>
#include <array>
#include <charconv>
#include <string>

#include "engine/core/log.h"
#include "engine/object/world.h"
#include "play/effect_mgr.h"
#include "play/game_unit.h"
#include "play/ui_game.h"

namespace Framework::UI {

using DEFINE::eColliderState;
using DEFINE::eNukletType;
using DEFINE::ePickState;

namespace {

Effect::Vec3 At(engine::Vec2 position) {
    return {position.x, position.y, 0.0f};
}

// Written in place: a press must not cost a heap allocation.
void LogPickTime(double now) {
    constexpr std::string_view kCaption = "Start Pick Time : ";
    std::array<char, 64> line{};
    std::copy(kCaption.begin(), kCaption.end(), line.begin());
    const auto [end, error] = std::to_chars(line.data() + kCaption.size(), line.data() + line.size(), now,
                                            std::chars_format::fixed, 6);
    if (error == std::errc{})
        engine::LogInfo(std::string_view(line.data(), static_cast<std::size_t>(end - line.data())));
}

}  // namespace

void UIGame::PrepareJudging() {
    // Room for every press and for every note leaving at once, so that play allocates nothing.
    _timing.Reset(static_cast<std::size_t>(_judge.TotalKeyCount()) * 2);
    _leftZone.clear();
    _leftZone.reserve(static_cast<std::size_t>(_judge.TotalKeyCount()));
    _fieldMoment = FrameClock();
}

void UIGame::MoveNotes() {
    // Before moving: the last physics step has reported every contact the notes made.
    MissPassedNotes();
    _field.Move(UnitsPerSecond() * GetWorld().Time().DeltaTime(), FrameClock());
    _fieldMoment = FrameClock();
}

void UIGame::ActivateDueNotes(double elapsed) {
    _field.ActivateDue(elapsed, UnitsPerSecond());
}

bool UIGame::TakeAllResolved() {
    return _judge.TakeAllResolved();
}

// A press finds the lane's first note in its zone at the press's moment, by the same distances and
// in the same order as the notes' contacts would: notes before their zones end the search, notes
// past them and notes already pressed are passed over.
bool UIGame::PressLane(int lane, double playMoment) {
    for (DEFINE::stGameUnit* note : _field.LaneActive(lane)) {
        if (!note || !note->_gameUnit.Get()) continue;
        if (note->_pickState == ePickState::PICK_CLICK || note->_pickState == ePickState::PICK_STAY) continue;
        const eColliderState state = ContactAt(*note, playMoment);
        if (state == eColliderState::COLLIDER_STATE_OUT) break;
        if (state == eColliderState::COLLIDER_STATE_EXIT) continue;
        PressHit(*note, lane, *PlaceAt(*note, playMoment), playMoment);
        return true;
    }
    PressMiss();
    return false;
}

void UIGame::ReleaseHold(int lane, double playMoment) {
    for (DEFINE::stGameUnit* note : _field.LaneActive(lane)) {
        const Unit::GameUnit* contacts = note ? note->_gameUnit.Get() : nullptr;
        if (!contacts) continue;
        const eColliderState state = contacts->ColliderState();
        if (state == eColliderState::COLLIDER_STATE_OUT) return;
        if (state == eColliderState::COLLIDER_STATE_EXIT) continue;
        if (note->_pickState == ePickState::PICK_STAY) {
            if (Unit::GameUnit* unit = note->_gameUnit.Get()) unit->ScoreHoldUntil(*this, playMoment);
            note->_pickState = ePickState::PICK_UP;
            ResolveNote(*note);
        }
        return;
    }
}

void UIGame::PressMiss() {
    _judge.Miss();
    ShowCombo(eColliderState::COLLIDER_STATE_EXIT);
}

void UIGame::PressHit(DEFINE::stGameUnit& note, int lane, const NoteAtPress& place, double playMoment) {
    const int side = lane % 2;
    Unit::GameUnit& contacts = *note._gameUnit.Get();
    const eColliderState grade = Unit::GameUnit::GradeByDistance(place.Distance());
    _timing.Record(place.ErrorMs());
    _hud.RestartSideAnimation(side);
    _hud.CrossFadeCreature(PlayHud::MoodOf(grade));

    Effect::EffectMgr* effects = Effect::EffectMgr::RegisteredInstance();
    if (effects) {
        if (note._nukletType == eNukletType::NUKLET_TAIL) {
            if (engine::Node* goal = GoalNode(lane / 2))
                effects->PlayEffect(note._longNoteFx, At(goal->WorldPosition()));
        } else if (engine::Node* node = note._unitObject.Get()) {
            effects->PlayEffect(note._successFx, At(node->WorldPosition()));
        }
    }
    Vibrate();
    if (engine::Node* point = _hud.EffectPoint(side); effects && point) {
        effects->PlayEffect(note._topFX[side][grade == eColliderState::COLLIDER_STATE_PERFECT ? 1 : 0],
                            At(point->WorldPosition()));
    }

    _judge.Hit(grade);
    _hud.ShowScore(_judge.StagePlayScore());
    ShowCombo(grade);

    if (note._nukletType == eNukletType::NUKLET_TAIL) {
        note._pickState = ePickState::PICK_STAY;
        contacts.SetColliderState(grade);  // the hold's ticks score at the grade of its press
        contacts.SetStartPickTime(playMoment);
        contacts.SetStartOrgPickTime(playMoment);
        LogPickTime(playMoment);
    } else {
        note._pickState = ePickState::PICK_CLICK;
        ResolveNote(note);
    }
    CheckBurningGage();
}

bool UIGame::ClearNotesInMotion(bool fillGauge) {
    Effect::EffectMgr* effects = Effect::EffectMgr::RegisteredInstance();
    bool cleared = false;
    _field.ForEachActive([&](DEFINE::stGameUnit& note) {
        engine::Node* node = note._unitObject.Get();
        if (effects && node) effects->PlayEffect(note._successFx, At(node->WorldPosition()));
        note._pickState = ePickState::PICK_CLICK;
        note._activate = false;
        if (node) node->SetActive(false);
        _judge.Hit(eColliderState::COLLIDER_STATE_PERFECT);
        _judge.Resolve();
        if (fillGauge) CheckBurningGage();
        cleared = true;
    });
    if (!cleared) return false;

    Vibrate();
    _hud.RestartSideAnimation(0);
    _hud.RestartSideAnimation(1);
    _hud.CrossFadeCreature(PlayHud::MoodOf(eColliderState::COLLIDER_STATE_PERFECT));
    _hud.ShowScore(_judge.StagePlayScore());
    ShowCombo(eColliderState::COLLIDER_STATE_PERFECT);
    _field.ClearActive();
    return true;
}

void UIGame::ResolveNote(DEFINE::stGameUnit& note) {
    _field.Resolve(note);
    _judge.Resolve();
    HideTip();  // the player has met the first note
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
    if (!found || found->_pickState != ePickState::PICK_NONE) return;
    DEFINE::stGameUnit& note = *found;
    if (Effect::EffectMgr* effects = Effect::EffectMgr::RegisteredInstance()) {
        if (engine::Node* node = note._unitObject.Get())
            effects->PlayEffect(note._failFx, At(node->WorldPosition()));
    }
    _judge.Miss();
    ShowCombo(eColliderState::COLLIDER_STATE_EXIT);
    _hud.CrossFadeCreature(PlayHud::MoodOf(eColliderState::COLLIDER_STATE_EXIT));
    ResolveNote(note);
}

void UIGame::MissPassedNotes() {
    for (int group = 0; group < kLineGroups; ++group) {
        const engine::Node* zone = GoalNode(group);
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
    engine::Node* goal = GoalNode(record.LineGroup());
    if (!effects || !goal) return;
    effects->PlayEffect(record._longNoteFx, At(goal->WorldPosition()));
}

void UIGame::AddComboPoint(eColliderState state) {
    _judge.HoldTick(state);
    _hud.ShowScore(_judge.StagePlayScore());
}

void UIGame::ShowCombo(eColliderState state) {
    _hud.ShowCombo(_judge.ComboCount(), state);
}

const PlayJudge& UIGame::Judge() const {
    return _judge;
}

const HitTiming& UIGame::Timing() const {
    return _timing;
}

const std::vector<DEFINE::stGameUnit*>& UIGame::ActiveNotes(int lineGroup, int side) const {
    return _field.Active(lineGroup, side);
}

const DEFINE::stGameUnit* UIGame::NoteAt(int lane, int slot) const {
    return _field.At(lane, slot);
}

}  // namespace Framework::UI
