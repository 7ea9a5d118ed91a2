// Framework::UI::NoteField: the notes of one play. The chart's notes wait by lane and time slot;
// as the play clock passes a slot its notes are set in motion and join their line group and
// side's list, in order of activation, until they are resolved. The field moves the notes in
// motion and holds a held long note at its zone while its tail runs in.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "app/define/common_define.h"
#include "play/play_records.h"

namespace engine {
class Node;
class World;
}  // namespace engine

namespace Framework::UI {

class NoteField {
public:
    static constexpr int kLanes = DEFINE::COMMON_DEFINE::MAX_KEY_UNIT;
    static constexpr int kLineGroups = DEFINE::COMMON_DEFINE::TOTAL_LINE_GROUP;
    static constexpr int kSlotsPerLane =
        DEFINE::COMMON_DEFINE::MAX_SONG_GROUP * DEFINE::COMMON_DEFINE::MAX_GAME_UNIT;
    using ActiveList = std::vector<DEFINE::stGameUnit*>;

    // No notes, none in motion, no slot passed.
    void Reset();
    // The note of a chart cell, replacing what was there.
    DEFINE::stGameUnit& Place(std::unique_ptr<DEFINE::stGameUnit> note, int lane, int slot);
    // Null outside the grid or where the chart has no note.
    const DEFINE::stGameUnit* At(int lane, int slot) const;

    // Sets in motion every slot the clock has passed since the last call, so that a long frame
    // loses no note. A note set in motion late within its slot jumps ahead by the part of the slot
    // already gone, at `unitsPerSecond`, so that it stands where its slot and the clock put it.
    void ActivateDue(double elapsed, float unitsPerSecond);
    // Moves the notes in motion by `step` canvas units; a held long note stays and its tail runs in.
    void Move(float step, double now);

    ActiveList& Active(int lineGroup, int side) { return _active[lineGroup][side]; }
    const ActiveList& Active(int lineGroup, int side) const { return _active[lineGroup][side]; }
    // The lane's list: lanes 0 and 1 are line group 0's sides, and so on.
    ActiveList& LaneActive(int lane) { return _active[lane / 2][lane % 2]; }
    // Whether a note in motion, not held, stands wholly past `zone` (its line group's zone): a frame
    // long enough carries a note across its zone between two physics steps, which then report no
    // contact, so the note must be judged a miss by its place.
    static bool HasPassed(const DEFINE::stGameUnit& note, const engine::Node& zone);
    // The note in motion with the record's identity, or null.
    DEFINE::stGameUnit* FindActive(const DEFINE::stGameUnit& record);
    // Takes the note out of motion and out of sight.
    void Resolve(DEFINE::stGameUnit& note);
    void ClearActive();

    template <typename Visit>
    void ForEachNote(Visit&& visit) const {
        for (const auto& lane : _notes) {
            for (const auto& note : lane) {
                if (note) visit(*note);
            }
        }
    }
    template <typename Visit>
    void ForEachActive(Visit&& visit) {
        for (auto& group : _active) {
            for (ActiveList& list : group) {
                for (DEFINE::stGameUnit* note : list) {
                    if (note) visit(*note);
                }
            }
        }
    }
    // Destroys every note's object and forgets the notes.
    void Destroy(engine::World& world);

private:
    void ActivateSlot(int slot, double elapsed, float unitsPerSecond);

    // By lane and time slot; null where the chart has no note.
    std::array<std::vector<std::unique_ptr<DEFINE::stGameUnit>>, kLanes> _notes;
    // By line group and side, in order of activation.
    std::array<std::array<ActiveList, 2>, kLineGroups> _active;
    int _lastActivatedSlot = -1;
};

}  // namespace Framework::UI
