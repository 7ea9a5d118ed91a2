// The Box2D side of the trigger physics: one body per collider, moved to its node before each
// step, and the contacts of the step in the order they are to be delivered. Engine-internal.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/object/handle.h"

namespace engine {

class BoxCollider2D;

enum class TriggerPhase { Enter, Stay, Exit };

struct TriggerContact {
    Handle<BoxCollider2D> a;
    Handle<BoxCollider2D> b;
    TriggerPhase phase;
};

class TriggerWorld {
public:
    TriggerWorld();
    ~TriggerWorld();
    TriggerWorld(const TriggerWorld&) = delete;
    TriggerWorld& operator=(const TriggerWorld&) = delete;

    void Add(BoxCollider2D& collider);
    // Forgets the collider; its overlaps end without exits.
    void Remove(BoxCollider2D& collider);

    // Enters and exits as they happened, then stays of pairs that overlapped before the step too.
    // The step's contacts, in a buffer kept from step to step (a step allocates nothing); valid
    // until the next step.
    const std::vector<TriggerContact>& Step(float seconds);

    std::size_t ColliderCount() const;
    std::size_t TouchingCount() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace engine
