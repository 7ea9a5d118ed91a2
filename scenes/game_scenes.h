// The game's four scenes: logo, title, stage map and play, one per row of the scene list. Each only
// names its id and takes its own message; loading and entering are the base's.
#pragma once

#include <cstdint>
#include <string_view>

#include "app/define/scene_list.h"
#include "scenes/scene.h"

namespace Framework::Scene {

template <SceneID Listed>
class ListedScene final : public Scene {
public:
    static constexpr std::string_view kTypeName = SceneRow(Listed).sceneClass;
    std::string_view TypeName() const override { return kTypeName; }
    SceneID GetSceneID() const override { return Listed; }
    // The scene's own message besides the common ones of the base.
    bool OnEvent(std::uint32_t uID, const SceneParam* param1, const SceneParam* param2) override {
        return uID == static_cast<std::uint32_t>(SceneRow(Listed).message) ||
               Scene::OnEvent(uID, param1, param2);
    }
};

using CIScene = ListedScene<SceneID::CI>;
using IntroScene = ListedScene<SceneID::INTRO>;
using StageScene = ListedScene<SceneID::STAGE>;
using GameScene = ListedScene<SceneID::GAME>;

}  // namespace Framework::Scene
