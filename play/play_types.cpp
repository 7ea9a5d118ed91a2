#include "play/play_types.h"

#include "engine/object/type_registry.h"

namespace Framework::Play {

engine::Status RegisterPlayTypes(engine::TypeRegistry& /*types*/) {
    return {};
}

}  // namespace Framework::Play
