/*
 * Attaches the render manager and then the resource manager under the root, and takes them down in
 * reverse order. The framework counts as valid once both have succeeded; a failure returns at once
 * and leaves the flag as it was.
 */
#include "app/main_frame.h"

#include "app/render_mgr.h"
#include "app/resource_mgr.h"
#include "engine/core/log.h"
#include "engine/object/node.h"

namespace Framework {

bool MainFrame::Initialize(engine::Node* refParent) {
    _refMainRoot = refParent;
    if (!refParent) {
        engine::LogInfo("MainFrame Root is null");
        return false;
    }
    refParent->SetName(std::string(kValidRootName));
    if (!Render::RenderMgr::Instance().Initialize(refParent)) {
        engine::LogInfo("MainFrame Initialize() - RenderMgr init fail!");
        return false;
    }
    if (!Resource::ResourceMgr::Instance().Initialize(refParent)) {
        engine::LogInfo("MainFrame Initialize() - ResourceMgr init fail!");
        return false;
    }
    _bValidFramework = true;
    return true;
}

void MainFrame::Terminate() {
    if (Resource::ResourceMgr* resources = Resource::ResourceMgr::RegisteredInstance())
        resources->Terminate();
    Render::RenderMgr::ReleaseComponent();
    _bValidFramework = false;
    // Has to stay the last statement: it deletes this object, so no member may be touched after
    // it.
    ReleaseComponent();
}

}  // namespace Framework
