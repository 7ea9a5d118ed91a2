// The game's enumerations. Tables and stored progress hold these numbers, so every value is kept
// exactly, gaps, duplicates and members starting at 1 included.
#pragma once

#include <cstdint>

namespace Framework::DEFINE {

// A plain note, and a long note with a tail.
enum class eNukletType : std::int32_t { NUKLET_GENERAL = 0, NUKLET_TAIL = 1 };

enum class eNukletLevel : std::int32_t {
    NUKLET_LEVEL_1 = 0,
    NUKLET_LEVEL_2 = 1,
    NUKLET_LEVEL_3 = 2,
    NUKLET_LEVEL_NUM = 3
};

// Two, four or six lanes.
enum class eLineType : std::int32_t { LINE_TYPE_2 = 0, LINE_TYPE_4 = 1, LINE_TYPE_6 = 2, LINE_TYPE_NUM = 3 };

enum class eAnimState : std::int32_t {
    ANIM_STATE_IDLE = 0,
    ANIM_STATE_GOOD = 1,
    ANIM_STATE_GREAT = 2,
    ANIM_STATE_PERFECT = 3,
    ANIM_STATE_BAD = 4,
    ANIM_STATE_NUM = 5
};

// UNIT_MAX names the last character, not one past it.
enum class eUnitType : std::int32_t {
    UNIT_NONE = 0,
    UNIT_Henry = 1,
    UNIT_Nitre = 2,
    UNIT_Cabon = 3,
    UNIT_Oxy = 4,
    UNIT_MAX = 4
};

enum class eMouseState : std::int32_t { MOUSE_NONE = 0, MOUSE_DOWN = 1, MOUSE_MOVE = 2, MOUSE_UP = 3 };

enum class ekeyPos : std::int32_t { POS_LEFT = 0, POS_RIGHT = 1, POS_NUM = 2 };

enum class eMoveDirection : std::int32_t {
    MOVE_DIRECTION_RIGHT = 0,
    MOVE_DIRECTION_LEFT = 1,
    MOVE_DIRECTION_NUM = 2
};

// Lane + 1 of a note-chart row; NONE marks a row without notes.
enum class eNukletDirection : std::int32_t {
    NUKLET_DIRECTION_NONE = 0,
    NUKLET_DIRECTION_LEFT1 = 1,
    NUKLET_DIRECTION_RIGHT1 = 2,
    NUKLET_DIRECTION_LEFT2 = 3,
    NUKLET_DIRECTION_RIGHT2 = 4,
    NUKLET_DIRECTION_LEFT3 = 5,
    NUKLET_DIRECTION_RIGHT3 = 6
};

enum class ePickState : std::int32_t { PICK_NONE = 0, PICK_CLICK = 1, PICK_STAY = 2, PICK_UP = 3 };

enum class eComboGrade : std::int32_t {
    COMBO_BAD = 0,
    COMBO_GOOD = 1,
    COMBO_GREAT = 2,
    COMBO_PERFECT = 3,
    COMBO_MAX = 4
};

enum class eColliderState : std::int32_t {
    COLLIDER_STATE_OUT = 0,
    COLLIDER_STATE_GOOD = 1,
    COLLIDER_STATE_GREAT = 2,
    COLLIDER_STATE_PERFECT = 3,
    COLLIDER_STATE_EXIT = 4
};

enum class eGameGrade : std::int32_t {
    GAME_GRADE_EASY = 0,
    GAME_GRADE_NORMAL = 1,
    GAME_GRADE_HARD = 2,
    GAME_GRADE_NUM = 3
};

// Play speeds are 1 to 4; 0 is not a speed.
enum class eGameSpeed : std::int32_t {
    GAME_SPEED_1 = 1,
    GAME_SPEED_2 = 2,
    GAME_SPEED_3 = 3,
    GAME_SPEED_4 = 4,
    GAME_SPEED_MAX = 5
};

enum class eNukletState : std::int32_t {
    NUKLET_STATE_1 = 0,
    NUKLET_STATE_2 = 1,
    NUKLET_STATE_3 = 2,
    NUKLET_STATE_4 = 3,
    NUKLET_STATE_NUM = 4
};

enum class eActiveNuklet : std::int32_t { ACTIVE_NUKLET_1 = 0, ACTIVE_NUKLET_2 = 1, ACTIVE_NUKLET_NUM = 2 };

enum class ROLLOFF_TYPE : std::uint8_t {
    NONE = 0,
    LINEAR = 1,
    LOGARITHMIC = 2,
    CUSTOM_1 = 3,
    CUSTOM_2 = 4,
    CUSTOM_3 = 5,
    MAX = 6
};

enum class eSTAGE_MODE : std::int32_t { GAME_MODE = 0, EDUCATION_MODE = 1 };

// Starts at 1 (a table cell of 0 names none); CHARACTERISTIC_NUM equals the last member.
enum class eCHARACTERISTIC : std::int32_t {
    CHARACTERISTIC_SOLID = 1,
    CHARACTERISTIC_GAS = 2,
    CHARACTERISTIC_LIQUID = 3,
    CHARACTERISTIC_SYNTHESIS = 4,
    CHARACTERISTIC_NUM = 4
};

// PROPERTY_NUM counts the ten real groups; PROPERTY_ALL stands for all of them at once.
enum class ePROPERTY : std::int32_t {
    PROPERTY_1 = 1,
    PROPERTY_2 = 2,
    PROPERTY_3 = 3,
    PROPERTY_4 = 4,
    PROPERTY_5 = 5,
    PROPERTY_6 = 6,
    PROPERTY_7 = 7,
    PROPERTY_8 = 8,
    PROPERTY_9 = 9,
    PROPERTY_10 = 10,
    PROPERTY_NUM = 10,
    PROPERTY_ALL = 11
};

enum class eGRADE : std::int32_t {
    GRADE_ELEMENTARY = 0,
    GRADE_MIDDLE = 1,
    GRADE_HIGH = 2,
    GRADE_UNIVERSITY = 3,
    GRADE_BACHELOR = 4,
    GRADE_MASTER = 5,
    GRADE_DOCTOR = 6
};

enum class eQuiz : std::int32_t { QUIZ_1 = 0, QUIZ_2 = 1, QUIZ_3 = 2, QUIZ_4 = 3, QUIZ_NUM = 4 };

enum class eQuizResult : std::int32_t { QUIZ_SUCCESS = 0, QUIZ_FAIL = 1, QUIZ_NUM = 2 };

enum class eQuizQusetionType : std::int32_t {
    QUIZ_TYPE_1 = 1,
    QUIZ_TYPE_2 = 2,
    QUIZ_TYPE_3 = 3,
    QUIZ_TYPE_4 = 4,
    QUIZ_TYPE_5 = 5,
    QUIZ_TYPE_NUM = 6
};

enum class eSongDifficulty : std::int32_t {
    SONG_DIFFICULTY_1 = 0,
    SONG_DIFFICULTY_2 = 1,
    SONG_DIFFICULTY_3 = 2,
    SONG_DIFFICULTY_4 = 3,
    SONG_DIFFICULTY_5 = 4,
    SONG_DIFFICULTY_NUM = 5
};

enum class eItemType : std::int32_t { ITEM_TYPE_1 = 1, ITEM_TYPE_2 = 2, ITEM_TYPE_3 = 3, ITEM_TYPE_4 = 4 };

enum class eItemLocation : std::int32_t { ITEM_LOCATION_STAGE = 1, ITEM_LOCATION_INGAME = 2 };

// Also the stored language, where LANG_NUM means none was chosen yet.
enum class eLanguage : std::int32_t {
    LANG_ENG = 0,
    LANG_KOR = 1,
    LANG_JPN = 2,
    LANG_CHN_SIMPLE = 3,
    LANG_CHN_TRADITIONAL = 4,
    LANG_SPA = 5,
    LANS_RUS = 6,
    LANG_POR = 7,
    LANG_THA = 8,
    LANG_VIT = 9,
    LANG_NUM = 10
};

enum class eOption : std::int32_t {
    OPTION_SOUND = 0,
    OPTION_NOTE_UI = 1,
    OPTION_VIBRATION = 2,
    OPTION_SOUND_EFF = 3,
    OPTION_NUM = 4
};

enum class eQuizKindType : std::int32_t { QUIZ_TYPE_1 = 1, QUIZ_TYPE_2 = 2, QUIZ_TYPE_3 = 3 };

}  // namespace Framework::DEFINE
