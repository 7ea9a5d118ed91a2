/*
 * Maps scene ids to fixed names with static storage, so the returned views stay valid.
 */
#include "scenes/scene_id.h"

namespace Framework::Scene {

std::string_view SceneIDString(SceneID id) {
    switch (id) {
        case SceneID::NONE:
            return "NONE";
        case SceneID::CI:
            return "CI";
        case SceneID::INTRO:
            return "INTRO";
        case SceneID::STAGE:
            return "STAGE";
        case SceneID::GAME:
            return "GAME";
        case SceneID::SCENE_MAX:
            return "SCENE_MAX";
    }
    // Reached only by a value outside the enumerators, such as a cast 9.
    return "";
}

}  // namespace Framework::Scene
