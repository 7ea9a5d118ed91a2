// The lookup both component singleton templates share.
#pragma once

#include <string>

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

}  // namespace Framework::Misc::detail
