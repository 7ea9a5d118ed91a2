// Framework::Misc::PersistentComponentSingleton<T>: a component manager whose node survives a
// reload of the start scene. A second T created while one is registered destroys the registered
// one's node and is found by the next Instance lookup once that node is gone.
#pragma once

#include <string>

#include "app/manager_lookup.h"
#include "engine/core/log.h"
#include "engine/object/handle.h"
#include "engine/object/node.h"
#include "engine/object/world.h"

namespace Framework::Misc {

template <typename T>
class PersistentComponentSingleton : public engine::Component {
public:
    static T& Instance() { return detail::FindOrCreateManager(_instance); }
    static T* RegisteredInstance() { return _instance.Get(); }

    // The same checks as ComponentSingleton; only sets the parent, records nothing.
    static bool ValidateComponent(engine::Node* refParent) {
        return detail::AttachManager(_instance, refParent) != nullptr;
    }

    // Destroys the registered instance's node; the registration stays and reads as absent once
    // the node is gone.
    static void ReleaseComponent() {
        T* registered = _instance.Get();
        if (!registered) return;
        registered->GetWorld().Destroy(registered->GetNode());
        engine::LogInfo(std::string(T::kTypeName) + " Destroy!");
    }

    static engine::Node* Root() {
        T* registered = _instance.Get();
        return registered ? &registered->GetNode() : nullptr;
    }

    void OnCreate() override {
        GetNode().SetKeepAcrossReload(true);
        if (T* registered = _instance.Get(); registered && registered != this) {
            GetWorld().Destroy(registered->GetNode());
            return;
        }
        _instance = static_cast<T*>(this);
    }

private:
    static inline engine::Handle<T> _instance;
};

}  // namespace Framework::Misc
