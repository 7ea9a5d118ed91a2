// Registers the stage subsystem's component types: the screens and popups that the UI manager
// creates by class name, and the components that templates can name.
#pragma once

#include "engine/core/error.h"

namespace engine {
class TypeRegistry;
}

namespace Framework::Stage {

// Registers every type even when one fails; the first failure, or success.
engine::Status RegisterStageTypes(engine::TypeRegistry& types);

}  // namespace Framework::Stage
