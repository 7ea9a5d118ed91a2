#include "ui/ui_types.h"

#include "engine/object/type_registry.h"
#include "ui/ui_localize.h"

namespace Framework::UI {

engine::Status RegisterUiTypes(engine::TypeRegistry& types) {
    return types.Register<UILocalize>();
}

}  // namespace Framework::UI
