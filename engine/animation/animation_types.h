// The animation components that templates can carry.
#pragma once

#include "engine/core/error.h"

namespace engine {

class TypeRegistry;

// Registers AnimationPlayer and Animator.
Status RegisterAnimationTypes(TypeRegistry& types);

}  // namespace engine
