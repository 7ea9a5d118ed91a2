// Framework::Scene::SceneParam: a free parameter of a scene message. Messages compare their
// parameters by identity and by text, so a parameter only has to say what it is.
#pragma once

#include <memory>
#include <string>

namespace Framework::Scene {

class SceneParam {
public:
    virtual ~SceneParam() = default;
    virtual std::string ToText() const = 0;
};

using SceneParamPtr = std::shared_ptr<const SceneParam>;

}  // namespace Framework::Scene
