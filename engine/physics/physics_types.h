// The physics components that templates can carry.
#pragma once

#include "engine/core/error.h"

namespace engine {

class TypeRegistry;

// Registers BoxCollider2D.
Status RegisterPhysicsTypes(TypeRegistry& types);

}  // namespace engine
