/*
 * Enters the UI components in the type registry in one call.
 */
#include "engine/ui/ui_types.h"

#include "engine/object/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace engine {

Status RegisterUiTypes(TypeRegistry& types) {
    // The whole list is built before the loop begins, so each type is tried even when an earlier
    // one fails; the first failure in list order is returned.
    for (Status registered :
         {types.Register<RectTransform>(), types.Register<Canvas>(), types.Register<Image>(),
          types.Register<Text>(), types.Register<Button>(), types.Register<Slider>(),
          types.Register<Dropdown>(), types.Register<ScrollView>()}) {
        if (!registered) return registered;
    }
    return Status::Success();
}

}  // namespace engine
