// The scene: every node tree, the frame clock, the routines, and the rules that tie them:
// components start before their first tick, destruction waits for the end of the frame, and the
// start scene can be rebuilt from scratch (keeping only nodes marked to survive it).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/handle.h"
#include "engine/object/node.h"
#include "engine/object/services.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/time/frame_time.h"

namespace engine {

class World {
public:
    using SceneBuilder = std::function<void(World&)>;

    World();
    // Destroys every node, running each component's OnDestroy.
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world the running application drives; code without a node to start from (such as
    // singleton accessors) reaches the scene through it. Null when none runs.
    static World* Active();
    void MakeActive();

    Node* CreateNode(std::string name, Node* parent = nullptr);
    // Marks for destruction at the end of the frame. Until then the node and its components stay
    // usable and findable; afterwards every handle to them reads as none.
    void Destroy(Node& node);
    void Destroy(Component& component);

    std::size_t RootCount() const { return _roots.size(); }
    Node& Root(std::size_t index) const { return *_roots[index]; }
    // Depth-first, pre-order over all top-level trees in order; inactive nodes included.
    Node* FindNode(std::string_view name) const;
    template <typename T>
    T* FindFirstComponent() const;
    template <typename Visitor>
    void VisitNodes(Visitor&& visit) const;

    Services& GetServices() { return _services; }
    const Services& GetServices() const { return _services; }

    FrameTime& Time() { return _time; }
    const FrameTime& Time() const { return _time; }
    RoutineScheduler& Routines() { return _routines; }

    // The start scene: built once by LoadStartScene and again by each reload.
    void SetStartScene(SceneBuilder builder) { _startScene = std::move(builder); }
    void LoadStartScene();
    // At the end of this frame, after the destructions: destroys every top-level node not kept
    // across reloads, then builds the start scene again.
    void ReloadStartScene() { _reloadRequested = true; }

    // Notifications of the operating system, delivered to every component.
    void BroadcastApplicationPause(bool paused);
    void BroadcastApplicationFocus(bool focused);

    // Frame steps, called by the main loop in this order (see engine/runtime/main_loop.h).
    void StartPendingComponents();
    void TickComponents();
    void ResumeFrameRoutines() { _routines.ResumeFrameWaits(); }
    void ResumeEndOfFrameRoutines() { _routines.ResumeEndOfFrame(); }
    void FlushDestroyed();

    // Every component in ticking order; the count tells how many tick each frame.
    std::size_t TickingCount() const;

private:
    friend class Node;
    friend class Component;
    void OnComponentAdded(Component& component);
    void SetTicking(Component& component, bool ticking);
    void RunOnDestroy(Node& node);
    void DestroyNow(Node& node);
    void DestroyNow(Component& component);
    void DestroyAllRoots(bool keepMarked);

    std::vector<std::unique_ptr<Node>> _roots;
    std::vector<Component*> _ticking;  // null entries are removed after the tick step
    std::vector<Handle<Component>> _pendingStart;
    std::vector<Handle<Node>> _pendingNodes;
    std::vector<Handle<Component>> _pendingComponents;
    FrameTime _time;
    RoutineScheduler _routines;
    SceneBuilder _startScene;
    Services _services;
    bool _reloadRequested = false;
};

template <typename Visitor>
void World::VisitNodes(Visitor&& visit) const {
    for (std::size_t i = 0; i < _roots.size(); ++i) _roots[i]->VisitSubtree(visit);
}

template <typename T>
T* World::FindFirstComponent() const {
    for (const auto& root : _roots) {
        if (T* found = root->GetComponentInSubtree<T>()) return found;
    }
    return nullptr;
}

}  // namespace engine
