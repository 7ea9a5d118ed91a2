// Registers the quiz subsystem's component types: the popups the UI manager creates by class name.
#pragma once

#include "engine/core/error.h"

namespace engine {
class TypeRegistry;
}

namespace Framework::Quiz {

// Registers every type even when one fails; the first failure, or success.
engine::Status RegisterQuizTypes(engine::TypeRegistry& types);

}  // namespace Framework::Quiz
