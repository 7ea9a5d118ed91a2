// Templates: XML node trees (see docs/templates.md) loaded by resource path and instantiated into
// new node trees. A template is parsed and fully checked once, when first loaded, including every
// component's settings (on a probe instance), then cached; instantiating a checked template
// cannot fail.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/math.h"
#include "engine/object/attribute_reader.h"

namespace engine {

class Node;
class ResourceLoader;
class TypeRegistry;
class World;

// One checked template.
struct NodeTemplate {
    struct ComponentBlueprint {
        std::string typeName;  // resolved full name
        AttributeReader settings;
    };
    struct NodeBlueprint {
        std::string name;
        std::string tag;
        Vec2 position;
        Vec2 scale{1.0f, 1.0f};
        float rotation = 0.0f;
        bool active = true;
        std::vector<ComponentBlueprint> components;
        std::vector<NodeBlueprint> children;
    };
    std::string file;
    NodeBlueprint root;
};

class TemplateLibrary {
public:
    // `layoutType`: the registered component that takes a node's further attributes (size, pivot,
    // anchor ...); empty while no module provides one.
    TemplateLibrary(ResourceLoader& resources, const TypeRegistry& types);

    void SetLayoutType(std::string typeName) { _layoutType = std::move(typeName); }

    Result<std::shared_ptr<const NodeTemplate>> Load(std::string_view resourcePath);
    // A new tree under `parent` (null: top level). Its root is returned.
    Result<Node*> Instantiate(std::string_view resourcePath, World& world, Node* parent = nullptr);
    Node* Instantiate(const NodeTemplate& checked, World& world, Node* parent = nullptr) const;

    // Parses and checks template text (what Load does with a file's text).
    Result<std::shared_ptr<const NodeTemplate>> Parse(std::string_view text, std::string file) const;

private:
    ResourceLoader& _resources;
    const TypeRegistry& _types;
    std::string _layoutType;
};

}  // namespace engine
