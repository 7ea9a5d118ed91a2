// Framework::Render::RenderMgr: the render manager's place among the managers; it holds no state
// (drawing is the engine's), it is attached under the root and released with the framework.
#pragma once

#include <string_view>

#include "app/component_singleton.h"
#include "app/i_common_mgr.h"

namespace Framework::Render {

class RenderMgr : public Misc::ComponentSingleton<RenderMgr>, public Interface::ICommonMgr {
public:
    static constexpr std::string_view kTypeName = "Framework.Render.RenderMgr";
    std::string_view TypeName() const override { return kTypeName; }

    bool Initialize(engine::Node* refParent) override { return ValidateComponent(refParent); }
    void Terminate() override { ReleaseComponent(); }
};

}  // namespace Framework::Render
