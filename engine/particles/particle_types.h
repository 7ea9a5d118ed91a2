// The particle components that templates can carry.
#pragma once

#include "engine/core/error.h"

namespace engine {

class TypeRegistry;

// Registers ParticleSystem.
Status RegisterParticleTypes(TypeRegistry& types);

}  // namespace engine
