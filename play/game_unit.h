// Framework::Unit::GameUnit: a note's contacts with the judgement zones (the colliders tagged
// "Goal"). While the note passes through its zone every physics step grades it by its distance
// to the zone's centre; a held long note scores a tick for every 0.1 s of play time since it entered
// its zone, counted on that time alone so frames of any length give the same ticks, until its hold
// is complete; a note that leaves the zone unplayed is a miss. The play screen does the scoring.
#pragma once

#include <string_view>

#include "app/define/game_enums.h"
#include "engine/object/component.h"

namespace Framework::DEFINE {
struct stGameUnit;
}

namespace Framework::UI {
class UIGame;
}

namespace Framework::Unit {

enum class ENTITY_TYPE : int { UNDEFINED = 0, SCENE_NODE = 1, ENTITY_MAX = 2 };

// A behaviour component with an id and an entity type.
class BaseEntity : public engine::Component {
public:
    BaseEntity() = default;
    BaseEntity(ENTITY_TYPE type, int id) : m_ID(id), m_eEntityType(type) {}

    int ID() const { return m_ID; }
    ENTITY_TYPE EntityType() const { return m_eEntityType; }
    void SetEntityType(ENTITY_TYPE type, int id) {
        m_eEntityType = type;
        m_ID = id;
    }
    virtual bool HandleMessage(int& /*msg*/) { return false; }
    virtual void OnUpdate() {}

private:
    int m_ID = -1;
    ENTITY_TYPE m_eEntityType = ENTITY_TYPE::UNDEFINED;
};

class GameUnit final : public BaseEntity {
public:
    static constexpr std::string_view kTypeName = "Framework.Unit.GameUnit";
    static constexpr std::string_view kGoalTag = "Goal";
    std::string_view TypeName() const override { return kTypeName; }

    // The note's record, owned by the play screen; null once the play screen lets it go.
    DEFINE::stGameUnit* InGameUnit() const { return _gameUnit; }
    void SetInGameUnit(DEFINE::stGameUnit* record) { _gameUnit = record; }
    double LongNoteStartEnterTime() const { return _longNoteStartEnterTime; }
    int HoldTicks() const { return _holdTicks; }
    double StartPickTime() const { return _startPickTime; }
    void SetStartPickTime(double time) { _startPickTime = time; }
    double StartOrgPickTime() const { return _startOrgPickTime; }
    void SetStartOrgPickTime(double time) { _startOrgPickTime = time; }
    DEFINE::eColliderState ColliderState() const { return _colliderState; }
    void SetColliderState(DEFINE::eColliderState state) { _colliderState = state; }

    // The grade of a note `distance` canvas units from its zone's centre.
    static DEFINE::eColliderState GradeByDistance(float distance);

    void OnTriggerEnter(engine::Node& other) override;
    void OnTriggerStay(engine::Node& other) override;
    void OnTriggerExit(engine::Node& other) override;
    // A hold let go of at `playMoment`: the ticks due by then are scored, whether or not a physics
    // step fell between the last one and the release.
    void ScoreHoldUntil(UI::UIGame& screen, double playMoment);

private:
    double FrameClock() const;
    // The ticks of a hold held to its end: one per 0.1 s of it.
    static int HoldTickTotal(const DEFINE::stGameUnit& note);
    // Scores the ticks not yet scored until `due` have been.
    void PlayHoldTicks(UI::UIGame& screen, int due);
    // The play screen, when it is the current screen.
    static UI::UIGame* PlayScreen();

    DEFINE::stGameUnit* _gameUnit = nullptr;
    double _longNoteStartEnterTime = 0.0;
    double _startPickTime = 0.0;
    double _startOrgPickTime = 0.0;
    int _holdTicks = 0;  // the hold ticks scored so far
    DEFINE::eColliderState _colliderState = DEFINE::eColliderState::COLLIDER_STATE_OUT;
};

}  // namespace Framework::Unit
