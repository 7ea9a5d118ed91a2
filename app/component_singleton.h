// Framework::Misc::ComponentSingleton<T>: a manager that is a component on a scene node of its own,
// named by T's full type name (T::kTypeName), created on first access and attached under the
// application root by ValidateComponent.
//
// Absence rule: the registration is a weak handle, so an instance whose node has been destroyed
// (at the end of the frame it was marked in) counts as absent everywhere.
#pragma once

#include <string>

#include "app/manager_lookup.h"
#include "engine/core/log.h"
#include "engine/object/handle.h"
#include "engine/object/node.h"
#include "engine/object/world.h"

namespace Framework::Misc {

template <typename T>
class ComponentSingleton : public engine::Component {
public:
    // The registered instance; else the first T in the scene; else a new hidden top-level node
    // named kTypeName carrying a new T (whose OnCreate runs before this returns).
    static T& Instance() { return detail::FindOrCreateManager(_instance); }
    // The registered instance or null, without creating one.
    static T* RegisteredInstance() { return _instance.Get(); }

    // Attaches the registered instance's node under `refParent` and records it as Root.
    static bool ValidateComponent(engine::Node* refParent) {
        T* registered = detail::AttachManager(_instance, refParent);
        if (!registered) return false;
        ComponentSingleton& self = *registered;
        self._root = &self.GetNode();
        return true;
    }

    // Forgets the recorded node, destroys the instance's node (and all below it) at the end of the
    // frame, logs "<type> Destroy!" and clears the registration. Nothing if none is registered.
    static void ReleaseComponent() {
        T* registered = _instance.Get();
        if (!registered) return;
        ComponentSingleton& self = *registered;
        self._root.Reset();
        if (!self.GetNode().IsDestroying()) self.GetWorld().Destroy(self.GetNode());
        engine::LogInfo(std::string(T::kTypeName) + " Destroy!");
        _instance.Reset();
    }

    // The recorded node (the node is its own transform here), or null before attach and after release.
    engine::Node* Root() const { return _root.Get(); }
    engine::Node* RootTransform() const { return _root.Get(); }
    void SetHideFlags(engine::HideFlags flags) {
        if (engine::Node* root = _root.Get()) root->SetHideFlags(flags);
    }

    void OnDestroy() override {
        // Any T going away clears the registration, as the release does.
        _instance.Reset();
    }

private:
    static inline engine::Handle<T> _instance;
    engine::Handle<engine::Node> _root;
};

}  // namespace Framework::Misc
