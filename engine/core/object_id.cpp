/*
 * Hands out ids for live objects from a table of slots. Construction takes a freed slot or appends
 * one, destruction empties it for reuse, and Resolve checks an id's generation against the slot's.
 */
#include "engine/core/object_id.h"

namespace engine {
namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 0;
};

// Main-thread only, like the rest of the object model.
struct Registry {
    std::vector<Slot> slots;
    std::vector<std::uint32_t> freeSlots;
    std::size_t live = 0;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

Object::Object() {
    Registry& registry = TheRegistry();
    std::uint32_t index;
    if (registry.freeSlots.empty()) {
        index = static_cast<std::uint32_t>(registry.slots.size());
        registry.slots.emplace_back();
    } else {
        index = registry.freeSlots.back();
        registry.freeSlots.pop_back();
    }
    // Taken only after the table has grown, since growth can move the slots.
    Slot& slot = registry.slots[index];
    slot.object = this;
    // Skips 0 on wraparound, because an id with generation 0 counts as null.
    if (++slot.generation == 0) slot.generation = 1;
    _id = {index, slot.generation};
    ++registry.live;
}

Object::~Object() {
    Registry& registry = TheRegistry();
    // The generation stays, so the next occupant's differs: after {3, 1} comes {3, 2}, and the old
    // id no longer matches.
    registry.slots[_id.index].object = nullptr;
    registry.freeSlots.push_back(_id.index);
    --registry.live;
}

Object* Object::Resolve(ObjectId id) {
    const Registry& registry = TheRegistry();
    if (!id || id.index >= registry.slots.size()) return nullptr;
    const Slot& slot = registry.slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

std::size_t Object::LiveCount() {
    return TheRegistry().live;
}

}  // namespace engine
