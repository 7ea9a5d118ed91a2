#include "stage/stage_types.h"

#include "engine/object/type_registry.h"

namespace Framework::Stage {

engine::Status RegisterStageTypes(engine::TypeRegistry& /*types*/) {
    return {};
}

}  // namespace Framework::Stage
