// The game definitions are a data contract: tables and stored progress hold these numbers.
#include <gtest/gtest.h>

#include <cstdint>
#include <type_traits>

#include "app/define/common_define.h"
#include "app/define/game_enums.h"
#include "app/define/string_define.h"
#include "app/define/ui_message.h"

namespace Framework::DEFINE {
namespace {

// Pins numeric values of enums and constants, mostly at compile time, so that renumbering one
// breaks the build before it can misread stored data. This helper turns a scoped or plain enum
// member into its underlying number, which lets the assertions compare members with integers. The
// single runtime test combines several constants into a note key.
template <typename E>
constexpr auto Value(E member) {
    return static_cast<std::underlying_type_t<E>>(member);
}

static_assert(std::is_same_v<std::underlying_type_t<ROLLOFF_TYPE>, std::uint8_t>);
static_assert(std::is_same_v<std::underlying_type_t<eLanguage>, std::int32_t>);
// The maximum equals the last unit itself, not one past it, so a loop over units must include it.
static_assert(Value(eUnitType::UNIT_MAX) == Value(eUnitType::UNIT_Oxy));
static_assert(Value(eCHARACTERISTIC::CHARACTERISTIC_NUM) == Value(eCHARACTERISTIC::CHARACTERISTIC_SYNTHESIS));
static_assert(Value(ePROPERTY::PROPERTY_NUM) == 10 && Value(ePROPERTY::PROPERTY_ALL) == 11);
static_assert(Value(eGameSpeed::GAME_SPEED_1) == 1 && Value(eGameSpeed::GAME_SPEED_MAX) == 5);
static_assert(Value(eQuizQusetionType::QUIZ_TYPE_NUM) == 6 && Value(eQuizKindType::QUIZ_TYPE_3) == 3);
static_assert(Value(eLanguage::LANS_RUS) == 6 && Value(eLanguage::LANG_NUM) == 10);
static_assert(Value(eItemLocation::ITEM_LOCATION_INGAME) == 2 && Value(eOption::OPTION_SOUND_EFF) == 3);
static_assert(COMMON_DEFINE::MAX_GAME_UNIT == 301 && COMMON_DEFINE::SONGIDX_TO_NOTEIDX_VALUE == 10000);
static_assert(COMMON_DEFINE::UNIT_MOVE_SECOND == 10.0f && COMMON_DEFINE::NOTE_SYNC_DEFAULT == 250);
// Names and numbers do not run in step: STRING_19 is 4019, but STRING_30 is 4010.
static_assert(STRING_DEFINE::STRING_19 == 4019 && STRING_DEFINE::STRING_30 == 4010 &&
              STRING_DEFINE::STRING_40 == 411);
static_assert(UI_MESSAGE::UI_MESSAGE_MSGBOX_CANCEL == 6);

TEST(TableGameDefines, NoteKeysComposeFromTheConstants) {
    // Song 3, six lanes, third row of the chart.
    const int key = 3 * COMMON_DEFINE::SONGIDX_TO_NOTEIDX_VALUE +
                    Value(eLineType::LINE_TYPE_6) * COMMON_DEFINE::LINE_TYPE_GAP_VALUE + 3;
    // 3 * 10000 gives 30000, the lane part adds 200 and the row adds 3.
    EXPECT_EQ(key, 30203);
}

}  // namespace
}  // namespace Framework::DEFINE
