// Registers the game's scene and UI component types: the scenes and screens that the scene and UI
// managers create by class name, and the components that templates can name. The engine registers
// its own (engine::RegisterUiTypes), the label included.
#pragma once

#include "engine/core/error.h"

namespace engine {
class TypeRegistry;
}

namespace Framework::UI {

// Registers every type even when one fails; the first failure, or success.
engine::Status RegisterUiTypes(engine::TypeRegistry& types);

}  // namespace Framework::UI
