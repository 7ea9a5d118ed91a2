/*
 * Registers ParticleSystem with the given type registry and passes the registry's Status back
 * unchanged.
 */
#include "engine/particles/particle_types.h"

#include "engine/object/type_registry.h"
#include "engine/particles/particle_system.h"

namespace engine {

Status RegisterParticleTypes(TypeRegistry& types) {
    return types.Register<ParticleSystem>();
}

}  // namespace engine
