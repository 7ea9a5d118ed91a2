// The game's fixed numbers. Tables and stored progress are written against these values, so they
// are part of the data contract: change one only together with the data that depends on it.
#pragma once

namespace Framework::DEFINE {

struct COMMON_DEFINE {
    static constexpr float INTRO_TIME = 5.0f;
    static constexpr int TOTAL_LINE_GROUP = 3;
    static constexpr int KEY_POS_NUM = 2;
    static constexpr int SCREEN_FIX_WIDTH = 1280;
    static constexpr int SCREEN_FIX_HALF_WIDTH = 640;
    // Half the width of a note picture; a long-note tail is shortened by twice this.
    static constexpr int UNIT_FIX_HALF_WIDTH = 45;
    static constexpr int MAX_SONG_GROUP = 5;
    // Time slots of one song group, and the length of both key arrays of a note-chart row.
    static constexpr int MAX_GAME_UNIT = 301;
    static constexpr int MAX_KEY_UNIT = 6;
    static constexpr int KEY_HALF_INDEX = 2;
    // Chart time slots per second.
    static constexpr float UNIT_MOVE_SECOND = 10.0f;
    static constexpr int MAX_COMBO_GRADE = 4;
    // Horizontal distances to the judgement zone at or below which a note stands at Perfect / Great.
    static constexpr int GRADE_PERFECT = 8;
    static constexpr int GRADE_GREAT = 20;
    static constexpr int STAGE_MAX_COUNT = 118;
    // A note's identity is lane * UNIT_GAP_VALUE + slot.
    static constexpr int UNIT_GAP_VALUE = 1000;
    static constexpr int BALANCE_TO_NOTE_KEY_ADD = 100;
    static constexpr float GROUP_GAP = 112.0f;
    static constexpr int FILL_MOVE_POINT = 5;
    // A note-chart row key is song * SONGIDX_TO_NOTEIDX_VALUE + line type * LINE_TYPE_GAP_VALUE + n.
    static constexpr int LINE_TYPE_GAP_VALUE = 100;
    static constexpr float LONGNOTE_GAP = 1.0f;
    static constexpr int SONGIDX_TO_NOTEIDX_VALUE = 10000;
    // Popup ids run from MIN to MAX and wrap; the id is also the popup's drawing order.
    static constexpr int MIN_POPUP_INDEX = 10;
    static constexpr int MAX_POPUP_INDEX = 100;
    static constexpr int STAGE_GAME_ITEM_COUNT = 3;
    static constexpr int MAX_NUKLET_COUNT = 118;
    static constexpr int MAX_QIUZ_STEP = 4;
    static constexpr int MAX_QIUZTEST_STEP = 10;
    // Neutral note-sync setting: play timing shifts by (setting - NOTE_SYNC_DEFAULT).
    static constexpr int NOTE_SYNC_DEFAULT = 250;
    static constexpr float BURNING_TOTAL_TIME = 8.0f;
    static constexpr int MAX_LEVEL = 100;
};

}  // namespace Framework::DEFINE
