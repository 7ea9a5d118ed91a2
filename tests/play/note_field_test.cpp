// The note field on its own, with notes that have no objects: slots are set in motion as the clock
// passes them, every slot a long frame passed included, each note joins its line group and side's
// list in order, and a resolved note leaves it.
#include "play/note_field.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace play_test {
namespace {

using Framework::DEFINE::COMMON_DEFINE;
using Framework::DEFINE::stGameUnit;
using Framework::UI::NoteField;

// A note as the chart builder files it, without its object.
void PlaceNote(NoteField& field, int lane, int slot) {
    auto note = std::make_unique<stGameUnit>();
    note->_moveDirection = static_cast<Framework::DEFINE::eMoveDirection>(lane % 2);
    note->_nukletLevel = static_cast<Framework::DEFINE::eNukletLevel>(lane / 2);
    note->_unitIndex = slot + lane * COMMON_DEFINE::UNIT_GAP_VALUE;
    field.Place(std::move(note), lane, slot);
}

double SlotTime(int slot) {
    return static_cast<double>(slot) / COMMON_DEFINE::UNIT_MOVE_SECOND;
}

class NoteFieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        field.Reset();
        for (const auto& [lane, slot] : {std::pair{0, 0}, {1, 0}, {0, 2}, {5, 3}, {0, 9}})
            PlaceNote(field, lane, slot);
    }
    NoteField field;
};

TEST_F(NoteFieldTest, SlotsComeIntoMotionAsTheClockPassesThemLongFramesIncluded) {
    const struct {
        double elapsed;
        std::size_t lane0, lane1, lane5;
    } steps[] = {{0.0, 1, 1, 0},          // slot 0 is due at once
                 {SlotTime(1), 1, 1, 0},  // slot 1 has no note
                 {SlotTime(3), 2, 1, 1},  // one long frame passes slots 2 and 3
                 {SlotTime(3), 2, 1, 1},  // the same time sets nothing twice
                 {SlotTime(100), 3, 1, 1}};
    for (const auto& step : steps) {
        field.ActivateDue(step.elapsed, 256.0f);
        EXPECT_EQ(field.LaneActive(0).size(), step.lane0) << step.elapsed;
        EXPECT_EQ(field.LaneActive(1).size(), step.lane1) << step.elapsed;
        EXPECT_EQ(field.Active(2, 1).size(), step.lane5) << step.elapsed;
    }
    EXPECT_EQ(field.LaneActive(0).front(), field.At(0, 0)) << "in order of activation";
    EXPECT_EQ(field.LaneActive(0).back(), field.At(0, 9));
    EXPECT_TRUE(field.At(0, 9)->_activate);
}

TEST_F(NoteFieldTest, AResolvedNoteLeavesItsListAndIsFoundNoMore) {
    field.ActivateDue(SlotTime(3), 256.0f);
    const stGameUnit record = *field.At(0, 2);
    stGameUnit* found = field.FindActive(record);
    ASSERT_NE(found, nullptr);
    field.Resolve(*found);
    EXPECT_FALSE(found->_activate);
    EXPECT_EQ(field.FindActive(record), nullptr);
    EXPECT_EQ(field.LaneActive(0).size(), 1u);
    EXPECT_EQ(field.FindActive(*field.At(0, 9)), nullptr) << "a waiting note is not in motion";
}

TEST_F(NoteFieldTest, OutsideTheGridIsNoNoteAndAResetEmptiesTheField) {
    EXPECT_EQ(field.At(-1, 0), nullptr);
    EXPECT_EQ(field.At(0, NoteField::kSlotsPerLane), nullptr);
    EXPECT_EQ(field.At(NoteField::kLanes, 0), nullptr);
    EXPECT_EQ(field.At(0, 1), nullptr);
    field.ActivateDue(SlotTime(100), 256.0f);
    field.Reset();
    int notes = 0;
    field.ForEachNote([&](const stGameUnit&) { ++notes; });
    EXPECT_EQ(notes, 0);
    EXPECT_TRUE(field.LaneActive(0).empty());
    PlaceNote(field, 0, 0);
    field.ActivateDue(0.0, 256.0f);
    EXPECT_EQ(field.LaneActive(0).size(), 1u) << "the clock starts over";
}

}  // namespace
}  // namespace play_test
