#include "engine/object/world.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {
namespace {

World* g_activeWorld = nullptr;

// Reloads and destructions can cascade (an OnDestroy destroys more); a cycle that never settles
// is a bug in game code, reported instead of hanging the frame.
constexpr int kMaxFlushRounds = 64;

}  // namespace

World::World() : _routines(_time) {}

World::~World() {
    // An OnDestroy may make new roots (a node let go of its parent); they go too, while the
    // world's own lists are still there for their components.
    while (!_roots.empty()) DestroyAllRoots(false);
    if (g_activeWorld == this) g_activeWorld = nullptr;
}

World* World::Active() {
    return g_activeWorld;
}

void World::MakeActive() {
    g_activeWorld = this;
}

Node* World::CreateNode(std::string name, Node* parent) {
    std::unique_ptr<Node> node(new Node(*this, std::move(name)));
    Node* created = node.get();
    if (parent) {
        parent->AttachChild(std::move(node));
    } else {
        _roots.push_back(std::move(node));
    }
    return created;
}

void World::Destroy(Node& node) {
    if (node.IsDestroying()) return;
    node._destroying = true;
    _pendingNodes.emplace_back(&node);
}

void World::Destroy(Component& component) {
    if (component.IsDestroying()) return;
    component._destroying = true;
    _pendingComponents.emplace_back(&component);
}

Node* World::FindNode(std::string_view name) const {
    for (const auto& root : _roots) {
        if (Node* found = root->FindInSubtree(name)) return found;
    }
    return nullptr;
}

void World::LoadStartScene() {
    if (_startScene) _startScene(*this);
}

void World::BroadcastApplicationPause(bool paused) {
    VisitNodes([&](Node& node) {
        for (std::size_t i = 0; i < node.ComponentCount(); ++i)
            node.ComponentAt(i).OnApplicationPause(paused);
    });
}

void World::BroadcastApplicationFocus(bool focused) {
    VisitNodes([&](Node& node) {
        for (std::size_t i = 0; i < node.ComponentCount(); ++i)
            node.ComponentAt(i).OnApplicationFocus(focused);
    });
}

void World::OnComponentAdded(Component& component) {
    _pendingStart.emplace_back(&component);
}

void World::SetTicking(Component& component, bool ticking) {
    component._ticking = ticking;
    if (ticking) {
        _ticking.push_back(&component);
        return;
    }
    // Null the slot instead of erasing, so a tick step in progress keeps its indices.
    std::replace(_ticking.begin(), _ticking.end(), &component, static_cast<Component*>(nullptr));
}

void World::StartPendingComponents() {
    // OnStart may add components; those start in this same step when their node is active.
    for (std::size_t i = 0; i < _pendingStart.size();) {
        Component* component = _pendingStart[i].Get();
        if (!component || component->IsDestroying()) {
            _pendingStart.erase(_pendingStart.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (!component->IsActiveAndEnabled()) {
            ++i;  // starts once it is activated
            continue;
        }
        _pendingStart.erase(_pendingStart.begin() + static_cast<std::ptrdiff_t>(i));
        component->_started = true;
        component->OnStart();
    }
}

void World::TickComponents() {
    // Components that begin ticking during this step tick from the next frame.
    const std::size_t count = _ticking.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = _ticking[i];
        if (component && component->_started && component->IsActiveAndEnabled()) component->Tick();
    }
    std::erase(_ticking, nullptr);
}

std::size_t World::TickingCount() const {
    return static_cast<std::size_t>(
        std::count_if(_ticking.begin(), _ticking.end(), [](Component* c) { return c; }));
}

void World::RunOnDestroy(Node& node) {
    node._destroying = true;
    for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
        Component& component = node.ComponentAt(i);
        component._destroying = true;
        if (component._ticking) SetTicking(component, false);
        _routines.StopAll(component.Id());
        component.OnDestroy();
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i) RunOnDestroy(node.Child(i));
}

void World::DestroyNow(Node& node) {
    // Parents hear of their destruction before their children, and the whole tree is still
    // intact while they do (a root's OnDestroy can still shut down the managers below it).
    Handle<Node> handle(&node);
    RunOnDestroy(node);
    if (Node* alive = handle.Get()) alive->DetachFromParent();  // the returned owner frees it here
}

void World::DestroyNow(Component& component) {
    Node& node = component.GetNode();
    if (component._ticking) SetTicking(component, false);
    _routines.StopAll(component.Id());
    component.OnDestroy();
    auto it = std::find_if(node._components.begin(), node._components.end(),
                           [&](const auto& owned) { return owned.get() == &component; });
    if (it != node._components.end()) node._components.erase(it);
}

void World::FlushDestroyed() {
    for (int round = 0; round < kMaxFlushRounds; ++round) {
        if (_pendingNodes.empty() && _pendingComponents.empty() && !_reloadRequested) return;
        auto nodes = std::exchange(_pendingNodes, {});
        for (const Handle<Node>& handle : nodes) {
            if (Node* node = handle.Get()) DestroyNow(*node);
        }
        auto components = std::exchange(_pendingComponents, {});
        for (const Handle<Component>& handle : components) {
            if (Component* component = handle.Get()) DestroyNow(*component);
        }
        if (_reloadRequested && _pendingNodes.empty() && _pendingComponents.empty()) {
            _reloadRequested = false;
            DestroyAllRoots(true);
            LoadStartScene();
        }
    }
    LogError("World - destructions and reloads did not settle within one frame; the rest waits for the next");
}

void World::DestroyAllRoots(bool keepMarked) {
    std::vector<Handle<Node>> doomed;
    for (const auto& root : _roots) {
        if (!(keepMarked && root->KeepAcrossReload())) doomed.emplace_back(root.get());
    }
    for (const Handle<Node>& handle : doomed) {
        if (Node* node = handle.Get()) DestroyNow(*node);
    }
}

}  // namespace engine
