// Registers the game's UI component types that templates can name; the engine registers its own
// (engine::RegisterUiTypes), the label included.
#pragma once

#include "engine/core/error.h"

namespace engine {
class TypeRegistry;
}

namespace Framework::UI {

engine::Status RegisterUiTypes(engine::TypeRegistry& types);

}  // namespace Framework::UI
