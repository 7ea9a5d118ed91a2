// Framework::GameTypes: the game's component types that the managers and templates create by
// name. Each type registers beside its class, in its own .cpp file:
//     [[maybe_unused]] const bool kRegistered = GameTypes::Add<UIPopupMenu>();
// and the game entry hands them all to the runtime's type registry at start. Adding a type thus
// touches only the type's own files.
#pragma once

#include <concepts>
#include <vector>

#include "engine/core/error.h"
#include "engine/object/component.h"
#include "engine/object/type_registry.h"

namespace Framework {

class GameTypes {
public:
    using Registration = engine::Status (*)(engine::TypeRegistry& types);

    // Notes T for registration; true, so that a file can note it while its statics are made.
    template <std::derived_from<engine::Component> T>
    static bool Add() {
        Noted().push_back([](engine::TypeRegistry& types) { return types.Register<T>(); });
        return true;
    }
    // Registers every noted type even when one fails; the first failure, or success.
    static engine::Status RegisterAll(engine::TypeRegistry& types);
    static std::size_t Count() { return Noted().size(); }

private:
    // Made on first use, so that it is there whichever file notes a type first.
    static std::vector<Registration>& Noted();
};

}  // namespace Framework
