/*
 * Registers scene and screen types in one braced list, which is evaluated in full before the loop
 * looks at a result.
 */
#include "ui/ui_types.h"

#include "engine/object/type_registry.h"
#include "scenes/game_scenes.h"
#include "ui/ui_ci.h"
#include "ui/ui_intro.h"
#include "ui/ui_localize.h"

namespace Framework::UI {

engine::Status RegisterUiTypes(engine::TypeRegistry& types) {
    engine::Status first;
    for (engine::Status registered :
         {types.Register<UILocalize>(), types.Register<UICI>(), types.Register<UIIntro>(),
          types.Register<Scene::CIScene>(), types.Register<Scene::IntroScene>(),
          types.Register<Scene::StageScene>(), types.Register<Scene::GameScene>()}) {
        // Later failures do not overwrite the first: if the second and fifth fail, the second is
        // returned.
        if (!registered && first) first = registered;
    }
    return first;
}

}  // namespace Framework::UI
