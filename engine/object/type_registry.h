// Creates components by type name. Game and engine types register under their full names
// ("Framework.UI.UILocalize", "Engine.UI.Image"); templates name them either in full or by the
// last dotted part ("UILocalize") as long as that part is unique among the registered types.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/error.h"
#include "engine/object/component.h"

namespace engine {

class TypeRegistry {
public:
    using Factory = std::unique_ptr<Component> (*)();

    // Registers T under T::kTypeName. Registering one name twice is an error.
    template <typename T>
    Status Register() {
        return Register(T::kTypeName, [] { return std::unique_ptr<Component>(std::make_unique<T>()); });
    }
    Status Register(std::string_view fullName, Factory factory);

    // A new component of the named type, or null when no type (or more than one, for a short
    // name) answers to the name.
    std::unique_ptr<Component> Create(std::string_view name) const;
    bool Contains(std::string_view name) const { return FindFactory(name) != nullptr; }
    // The full name the given name resolves to; empty when it resolves to none.
    std::string Resolve(std::string_view name) const;
    std::size_t Count() const { return _byFullName.size(); }

private:
    const Factory* FindFactory(std::string_view name) const;

    struct StringHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    std::unordered_map<std::string, Factory, StringHash, std::equal_to<>> _byFullName;
    // Short name -> full name; an empty full name marks a short name shared by several types.
    std::unordered_map<std::string, std::string, StringHash, std::equal_to<>> _byShortName;
};

}  // namespace engine
