// The play screen's records: one note, one key unit, the touch state of a lane, one line group
// and one burning creature. Plain data owned by the play screen; Init() restores
// the defaults a fresh record has.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "app/define/game_enums.h"
#include "engine/core/math.h"
#include "engine/object/handle.h"
#include "engine/object/node.h"

namespace engine {
class Image;
class Material;
}  // namespace engine

namespace Framework::Unit {
class GameUnit;
}

namespace Framework::DEFINE {

// One note of the chart.
struct stGameUnit {
    engine::Handle<engine::Node> _unitObject;
    engine::Handle<Unit::GameUnit> _gameUnit;
    engine::Handle<engine::Node> _imgNuklet;
    engine::Handle<engine::Node> _imgTail;
    std::shared_ptr<engine::Material> _tailMaterial;
    engine::Handle<engine::Node> _txtNuklet;
    eMoveDirection _moveDirection = eMoveDirection::MOVE_DIRECTION_RIGHT;
    ePickState _pickState = ePickState::PICK_NONE;
    eNukletType _nukletType = eNukletType::NUKLET_GENERAL;
    eNukletLevel _nukletLevel = eNukletLevel::NUKLET_LEVEL_1;
    float _longNoteTime = 0.0f;
    int _unitIndex = -1;  // lane * UNIT_GAP_VALUE + slot
    int _unitTableIndex = -1;
    std::string _periodic;
    std::string _name;
    std::string _successFx;
    std::string _longNoteFx;
    std::string _failFx;
    // [side][0] for Good and Great, [side][1] for Perfect.
    std::array<std::array<std::string, 2>, 2> _topFX;
    bool _activate = false;

    void Init() { *this = stGameUnit{}; }
    int Side() const { return static_cast<int>(_moveDirection); }
    int LineGroup() const { return static_cast<int>(_nukletLevel); }
    int Lane() const { return LineGroup() * 2 + Side(); }
    // +1 for notes moving right (side 0), -1 for notes moving left.
    float Direction() const { return _moveDirection == eMoveDirection::MOVE_DIRECTION_RIGHT ? 1.0f : -1.0f; }
};

struct stKeyUnit {
    unsigned _unitIDX = 0;
    engine::Handle<engine::Node> _objKey;
    engine::Handle<engine::Image> _imgLine;
    engine::Handle<engine::Image> _imgTouch;
};

// Touch phases as the lane saw them last: began 0, moved 1, stationary 2, ended 3, canceled 4.
enum class eTouchPhase : int { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct stKeyState {
    eTouchPhase eTouchState = eTouchPhase::Canceled;
    bool bClick = false;

    void Init() { *this = stKeyState{}; }
};

// One line group; the arrays are indexed by side.
struct stProgressGroup {
    engine::Handle<engine::Node> _objLineGroup;
    std::array<engine::Handle<engine::Node>, 2> _objGroup;
    std::array<engine::Handle<engine::Node>, 2> _objStartPos;
    std::array<engine::Handle<engine::Node>, 2> _objBack;
    std::array<engine::Handle<engine::Node>, 2> _objLine;
    std::array<engine::Handle<engine::Node>, 2> _objTouch;

    void Init() { *this = stProgressGroup{}; }
};

// One creature sent flying by a tap in burning mode.
struct stBurningUnit {
    engine::Handle<engine::Node> _unitObject;
    engine::Handle<engine::Image> _imgUnitEdge;
    engine::Handle<engine::Image> _imgUnitName;
    int _unitIndex = -1;
    std::string _szFx;
    engine::Vec2 _vTargetDirection;

    void Init() { *this = stBurningUnit{}; }
};

}  // namespace Framework::DEFINE
