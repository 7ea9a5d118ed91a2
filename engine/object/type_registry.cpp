/*
 * Keeps two maps: full name to factory, and last dotted part to full name. Register fills both,
 * and lookups try the full name first, so a type registered as plain "Panel" wins over the short
 * form of "Game.Panel".
 */
#include "engine/object/type_registry.h"

namespace engine {
namespace {

std::string_view ShortName(std::string_view fullName) {
    const std::size_t dot = fullName.rfind('.');
    return dot == std::string_view::npos ? fullName : fullName.substr(dot + 1);
}

}  // namespace

Status TypeRegistry::Register(std::string_view fullName, Factory factory) {
    if (fullName.empty() || !factory) return Error{"TypeRegistry - a type needs a name and a factory"};
    if (_byFullName.contains(fullName)) {
        return Error{"TypeRegistry - type '" + std::string(fullName) + "' is already registered"};
    }
    _byFullName.emplace(std::string(fullName), factory);
    const std::string_view shortName = ShortName(fullName);
    if (shortName != fullName) {
        auto [it, inserted] = _byShortName.try_emplace(std::string(shortName), std::string(fullName));
        // A second type with the same last part empties the entry instead of removing it. With
        // "A.Panel" and "B.Panel" registered, "Panel" finds nothing, and a third such type cannot
        // claim it.
        if (!inserted) it->second.clear();
    }
    return Status::Success();
}

const TypeRegistry::Factory* TypeRegistry::FindFactory(std::string_view name) const {
    if (auto it = _byFullName.find(name); it != _byFullName.end()) return &it->second;
    if (auto it = _byShortName.find(name); it != _byShortName.end() && !it->second.empty()) {
        // The find cannot miss: a short name is stored only after its full name, and nothing is
        // ever erased.
        return &_byFullName.find(it->second)->second;
    }
    return nullptr;
}

std::unique_ptr<Component> TypeRegistry::Create(std::string_view name) const {
    const Factory* factory = FindFactory(name);
    return factory ? (*factory)() : nullptr;
}

std::string TypeRegistry::Resolve(std::string_view name) const {
    if (_byFullName.contains(name)) return std::string(name);
    // A shared short name returns its empty marker, the same result as an unknown name.
    if (auto it = _byShortName.find(name); it != _byShortName.end()) return it->second;
    return {};
}

}  // namespace engine
