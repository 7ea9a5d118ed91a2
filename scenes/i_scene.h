// Framework::Interface::IScene: the life-cycle calls the scene manager makes on a scene.
#pragma once

#include <cstdint>

#include "scenes/scene_param.h"

namespace Framework::Interface {

class IScene {
public:
    virtual ~IScene() = default;
    virtual bool Initialize() = 0;
    virtual void Terminate() = 0;
    virtual bool OnLoad() = 0;
    virtual void OnUnLoad() = 0;
    virtual bool OnEnter() = 0;
    virtual void OnLeave() = 0;
    // Whether the scene takes the message; taking it changes nothing.
    virtual bool OnEvent(std::uint32_t uID, const Scene::SceneParam* param1,
                         const Scene::SceneParam* param2) = 0;
};

}  // namespace Framework::Interface
