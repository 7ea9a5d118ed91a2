// The lookup both component singleton templates share.
#pragma once

#include <string>

#include "engine/core/log.h"
#include "engine/object/handle.h"
#include "engine/object/node.h"
#include "engine/object/world.h"

namespace Framework::Misc::detail {

// The registered T; else the first T in the scene (registered now); else a new hidden top-level
// node named T::kTypeName carrying a new T, whose OnCreate runs before this returns.
template <typename T>
T& FindOrCreateManager(engine::Handle<T>& registration) {
    if (T* registered = registration.Get()) return *registered;
    engine::World& world = *engine::World::Active();
    if (T* existing = world.FindFirstComponent<T>()) {
        registration = existing;
        return *existing;
    }
    engine::Node* node = world.CreateNode(std::string(T::kTypeName));
    node->SetHideFlags(engine::HideFlags::HideAndDontSave);
    T* created = node->AddComponent<T>();
    if (!registration) registration = created;
    return *registration.Get();
}

// The attach both templates share: the registered T's node goes under `refParent`. Null (after
// an error line naming T) when nothing is registered.
template <typename T>
T* AttachManager(const engine::Handle<T>& registration, engine::Node* refParent) {
    T* registered = registration.Get();
    if (!registered) {
        engine::LogError(std::string(T::kTypeName) + " ValidateComponent() node is null");
        return nullptr;
    }
    registered->GetNode().SetParent(refParent);
    return registered;
}

}  // namespace Framework::Misc::detail
