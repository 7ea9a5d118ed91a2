/*
 * Makes the box collider known to a type registry and returns the registry's status unchanged.
 */
#include "engine/physics/physics_types.h"

#include "engine/object/type_registry.h"
#include "engine/physics/box_collider_2d.h"

namespace engine {

Status RegisterPhysicsTypes(TypeRegistry& types) {
    return types.Register<BoxCollider2D>();
}

}  // namespace engine
