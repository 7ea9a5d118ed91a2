// Notes move by the frame's own scaled delta time, and a note set in motion late jumps ahead by
// its lateness: a note always stands where its slot and the play time put it, and reaches its zone
// exactly when the music plays its beat. (A running average of frame times would leave every note
// behind the music for many frames after a hitch.)
#include "play/note_field.h"

#include <algorithm>
#include <cmath>

#include "engine/object/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/material.h"
#include "play/game_unit.h"

namespace Framework::UI {

using DEFINE::eNukletType;
using DEFINE::ePickState;
using DEFINE::stGameUnit;

namespace {
constexpr float kHeldNudge = 0.00001f;  // keeps the physics reporting a held note's contact
constexpr std::string_view kTailValue = "_TailValue";
constexpr std::size_t kActiveReserve = 64;  // more than ever move on one side: play never allocates
}  // namespace

// Refills the grid with null cells, which Place needs because it indexes unchecked. The active
// lists hold plain pointers to notes the grid owns, so both are cleared together.
void NoteField::Reset() {
    for (auto& lane : _notes) {
        lane.clear();
        lane.resize(kSlotsPerLane);
    }
    for (auto& group : _active) {
        for (ActiveList& list : group) {
            list.clear();
            list.reserve(kActiveReserve);
        }
    }
    _lastActivatedSlot = -1;
}

// The grid takes ownership, and a note already in the cell is deleted, so no active list may still
// point at it. The new note must not be null, since it is dereferenced for the return.
stGameUnit& NoteField::Place(std::unique_ptr<stGameUnit> note, int lane, int slot) {
    auto& cell = _notes[lane][slot];
    cell = std::move(note);
    return *cell;
}

const stGameUnit* NoteField::At(int lane, int slot) const {
    if (lane < 0 || lane >= kLanes || slot < 0 || slot >= static_cast<int>(_notes[lane].size()))
        return nullptr;
    return _notes[lane][slot].get();
}

// If UNIT_MOVE_SECOND were 10, an elapsed time of 0.57 would give slot 5; with slot 2 the last one
// done, slots 3, 4 and 5 start now.
void NoteField::ActivateDue(double elapsed, float unitsPerSecond) {
    const int current = static_cast<int>(elapsed * DEFINE::COMMON_DEFINE::UNIT_MOVE_SECOND);
    const int last = std::min(current, kSlotsPerLane - 1);
    for (int slot = _lastActivatedSlot + 1; slot <= last; ++slot) ActivateSlot(slot, elapsed, unitsPerSecond);
    // The maximum keeps the mark from moving back when the clock does, so no slot is run twice.
    _lastActivatedSlot = std::max(_lastActivatedSlot, last);
}

void NoteField::ActivateSlot(int slot, double elapsed, float unitsPerSecond) {
    // At 10 slots per second slot 5 is due at 0.5; at 0.57 it is 0.07 late, and at 300 units per
    // second its notes jump 21 units along their direction.
    const double late = elapsed - static_cast<double>(slot) / DEFINE::COMMON_DEFINE::UNIT_MOVE_SECOND;
    for (auto& lane : _notes) {
        if (slot >= static_cast<int>(lane.size())) continue;
        stGameUnit* note = lane[slot].get();
        if (!note || note->_activate) continue;
        note->_activate = true;
        // The note joins the list even without a node, so it can still be found and resolved.
        _active[note->LineGroup()][note->Side()].push_back(note);
        engine::Node* node = note->_unitObject.Get();
        if (!node) continue;
        if (auto* collider = node->GetComponent<engine::BoxCollider2D>()) collider->SetEnabled(true);
        if (late > 0.0) {
            node->SetLocalPosition(
                node->LocalPosition() +
                engine::Vec2{unitsPerSecond * static_cast<float>(late) * note->Direction(), 0.0f});
        }
    }
}

void NoteField::Move(float step, double now) {
    ForEachActive([&](stGameUnit& note) {
        engine::Node* node = note._unitObject.Get();
        if (!note._activate || !node) return;
        const float direction = note.Direction();
        if (note._pickState != ePickState::PICK_STAY) {
            node->SetLocalPosition(node->LocalPosition() + engine::Vec2{step * direction, 0.0f});
            return;
        }
        if (note._nukletType != eNukletType::NUKLET_TAIL) return;
        node->SetLocalPosition(node->LocalPosition() + engine::Vec2{kHeldNudge * direction, 0.0f});
        if (engine::Node* tail = note._imgTail.Get()) {
            tail->SetLocalPosition(tail->LocalPosition() + engine::Vec2{step * direction, 0.0f});
        }
        const Unit::GameUnit* contacts = note._gameUnit.Get();
        if (note._tailMaterial && contacts && note._longNoteTime > 0.0f) {
            // For a long note of length 2 entered at 10.0, with now at 10.5, held is 0.25: side 0
            // gets 0.75 and side 1 gets -0.25. The check for a positive length prevents a division
            // by zero.
            const float held =
                static_cast<float>(now - contacts->LongNoteStartEnterTime()) / note._longNoteTime;
            note._tailMaterial->SetFloat(kTailValue,
                                         note.Side() == 0 ? std::clamp(1.0f - held, 0.0f, 1.0f) : -held);
        }
    });
}

namespace {
// A node's collider as its centre and half width along the lanes, in world units.
struct Span {
    float centre;
    float half;
};
// Without a collider the span is a point at the node's position. A negative scale flips the
// offset, but the half width stays positive.
Span ColliderSpan(const engine::Node& node) {
    const float scale = node.WorldScale().x;
    const auto* collider = node.GetComponent<engine::BoxCollider2D>();
    const engine::Vec2 offset = collider ? collider->Offset() : engine::Vec2{};
    const float width = collider ? collider->Size().x : 0.0f;
    return {node.WorldPosition().x + offset.x * scale, std::fabs(width * scale) / 2.0f};
}
}  // namespace

bool NoteField::HasPassed(const stGameUnit& note, const engine::Node& zone) {
    const engine::Node* node = note._unitObject.Get();
    if (!note._activate || !node || note._pickState == ePickState::PICK_STAY) return false;
    const Span self = ColliderSpan(*node);
    const Span goal = ColliderSpan(zone);
    // Multiplying by the direction lets one test serve both sides: with centres 130 and 100, half
    // widths 10 and 15 and direction 1, 30 > 25 means passed. Spans that just touch do not count.
    return (self.centre - goal.centre) * note.Direction() > self.half + goal.half;
}

// Matches by _unitIndex, not by address, so the record may be a copy.
stGameUnit* NoteField::FindActive(const stGameUnit& record) {
    ActiveList& list = _active[record.LineGroup()][record.Side()];
    auto found = std::find_if(list.begin(), list.end(), [&](const stGameUnit* note) {
        return note && note->_activate && note->_unitIndex == record._unitIndex;
    });
    return found == list.end() ? nullptr : *found;
}

// The list is searched by address, so the note must be the grid's own object, as FindActive
// returns. Erasing shifts the list, so this must not be called from within ForEachActive.
void NoteField::Resolve(stGameUnit& note) {
    note._activate = false;
    if (engine::Node* node = note._unitObject.Get()) node->SetActive(false);
    ActiveList& list = _active[note.LineGroup()][note.Side()];
    if (auto found = std::find(list.begin(), list.end(), &note); found != list.end()) list.erase(found);
}

void NoteField::ClearActive() {
    for (auto& group : _active) {
        for (ActiveList& list : group) list.clear();
    }
}

// Each unit's link to its record is cleared before the record is freed. The cells stay as null,
// and the mark of the last slot is kept until Reset.
void NoteField::Destroy(engine::World& world) {
    for (auto& lane : _notes) {
        for (auto& note : lane) {
            if (!note) continue;
            if (Unit::GameUnit* unit = note->_gameUnit.Get()) unit->SetInGameUnit(nullptr);
            if (engine::Node* node = note->_unitObject.Get()) world.Destroy(*node);
            note.reset();
        }
    }
    ClearActive();
}

}  // namespace Framework::UI
