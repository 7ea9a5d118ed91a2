// A component: behaviour attached to one node. The node owns it.
//
// Lifecycle, in order: OnCreate (when added), OnStart (before the first frame tick after it was
// added, once its node is active), Tick (every frame while ticking is enabled and the node is
// active in the hierarchy), OnDestroy (when its node or it is destroyed, at the end of the frame).
// Modules plug their per-component hooks in here (trigger contacts, application pause and focus)
// so that game components override only what they need.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/error.h"
#include "engine/core/object_id.h"

namespace engine {

class Node;
class World;
class AttributeReader;
class Routine;

class Component : public Object {
public:
    ~Component() override;

    // The full registered type name, e.g. "Framework.UI.UIMgr". Each concrete type declares
    // `static constexpr std::string_view kTypeName` and returns it here.
    virtual std::string_view TypeName() const = 0;

    Node& GetNode() const { return *_node; }
    World& GetWorld() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }
    // True while enabled and the node is active in the hierarchy.
    bool IsActiveAndEnabled() const;
    // True once this component or its node has been marked for destruction.
    bool IsDestroying() const;

    // Reads the settings a template gives this component. The default accepts none; a type
    // that has settings reads each one through `attributes`, which reports unknown names.
    virtual Status Configure(AttributeReader& attributes);

    // Routines run on this component and stop when it goes (see engine/routine/routine.h).
    void StartRoutine(std::string name, Routine routine);
    void StopRoutine(std::string_view name);
    void StopAllRoutines();
    bool IsRoutineRunning(std::string_view name) const;

    virtual void OnCreate() {}
    virtual void OnStart() {}
    virtual void Tick() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnTriggerEnter(Node& /*other*/) {}
    virtual void OnTriggerStay(Node& /*other*/) {}
    virtual void OnTriggerExit(Node& /*other*/) {}

protected:
    Component() = default;
    // Ticking is opt-in so that thousands of passive components cost nothing per frame.
    void SetTicking(bool ticking);

private:
    friend class Node;
    friend class World;
    Node* _node = nullptr;
    bool _enabled = true;
    bool _ticking = false;
    bool _started = false;
    bool _destroying = false;
};

}  // namespace engine
