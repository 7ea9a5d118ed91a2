// The audio components that templates can carry.
#pragma once

#include "engine/core/error.h"

namespace engine {

class TypeRegistry;

// Registers AudioSource and AudioListener.
Status RegisterAudioTypes(TypeRegistry& types);

}  // namespace engine
