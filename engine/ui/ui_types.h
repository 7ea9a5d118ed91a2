// Registers the engine's UI component types, so that templates can name them: RectTransform,
// Canvas, Image, Text, Button, Slider, Dropdown and ScrollView (all "Engine.UI.<Name>").
#pragma once

#include "engine/core/error.h"

namespace engine {

class TypeRegistry;

Status RegisterUiTypes(TypeRegistry& types);

}  // namespace engine
