// Framework::MainFrame: validates the framework under the application root: names the root
// "MainFrameValid" (how the root is found again) and attaches the render and resource managers.
#pragma once

#include <string_view>

#include "app/singleton.h"
#include "engine/object/handle.h"

namespace engine {
class Node;
}

namespace Framework {

class MainFrame : public Misc::Singleton<MainFrame> {
public:
    static constexpr std::string_view kTypeName = "Framework.MainFrame";
    static constexpr std::string_view kValidRootName = "MainFrameValid";

    bool Initialize(engine::Node* refParent);
    void Terminate();
    bool IsValidFramework() const { return _bValidFramework; }

private:
    friend class Misc::Singleton<MainFrame>;
    MainFrame() = default;

    engine::Handle<engine::Node> _refMainRoot;
    bool _bValidFramework = false;
};

}  // namespace Framework
