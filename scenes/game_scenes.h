// The game's four scenes: logo, title, stage map and play. Each only names its id and the
// messages it takes; loading and entering are the base's.
#pragma once

#include <string_view>

#include "scenes/scene.h"

namespace Framework::Scene {

class CIScene final : public Scene {
public:
    static constexpr std::string_view kTypeName = "Framework.Scene.CIScene";
    std::string_view TypeName() const override { return kTypeName; }
    SceneID GetSceneID() const override { return SceneID::CI; }
    bool OnEvent(std::uint32_t uID, const SceneParam* param1, const SceneParam* param2) override;
};

class IntroScene final : public Scene {
public:
    static constexpr std::string_view kTypeName = "Framework.Scene.IntroScene";
    std::string_view TypeName() const override { return kTypeName; }
    SceneID GetSceneID() const override { return SceneID::INTRO; }
};

class StageScene final : public Scene {
public:
    static constexpr std::string_view kTypeName = "Framework.Scene.StageScene";
    std::string_view TypeName() const override { return kTypeName; }
    SceneID GetSceneID() const override { return SceneID::STAGE; }
    bool OnEvent(std::uint32_t uID, const SceneParam* param1, const SceneParam* param2) override;
};

class GameScene final : public Scene {
public:
    static constexpr std::string_view kTypeName = "Framework.Scene.GameScene";
    std::string_view TypeName() const override { return kTypeName; }
    SceneID GetSceneID() const override { return SceneID::GAME; }
    bool OnEvent(std::uint32_t uID, const SceneParam* param1, const SceneParam* param2) override;
};

}  // namespace Framework::Scene
