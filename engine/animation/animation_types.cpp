/*
 * Registers both animation components with the type registry, stopping at the first failure, so
 * Animator is not tried once AnimationPlayer has failed.
 */
#include "engine/animation/animation_types.h"

#include "engine/animation/animation_player.h"
#include "engine/animation/animator.h"
#include "engine/object/type_registry.h"

namespace engine {

Status RegisterAnimationTypes(TypeRegistry& types) {
    if (Status status = types.Register<AnimationPlayer>(); !status) return status;
    return types.Register<Animator>();
}

}  // namespace engine
