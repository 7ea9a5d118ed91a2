/*
 * Turns template XML into a checked blueprint tree, then builds node trees from it. Load goes
 * through the resource cache and calls Parse only on a miss; Parse hands the document element to
 * TemplateParser, which recurses through the nodes and tries each component's settings on a probe.
 * Instantiate replays the blueprint into a World without checking again. The layout type is
 * consulted only while parsing, so SetLayoutType has no effect on templates already cached.
 */
#include "engine/resources/template_library.h"

#include "engine/core/file_text.h"
#include "engine/object/node.h"
#include "engine/object/type_registry.h"
#include "engine/object/world.h"
#include "engine/resources/resource_loader.h"
#include "engine/xml/xml_document.h"

namespace engine {
namespace {

constexpr std::string_view kNodeElement = "node";

// Names and values are copied into strings, so blueprints can outlive the XML document. Each entry
// keeps its line for error messages.
std::vector<AttributeEntry> EntriesOf(XmlNode element) {
    std::vector<AttributeEntry> entries;
    for (XmlAttribute attribute : element.Attributes()) {
        entries.push_back({std::string(attribute.Name()), std::string(attribute.Value()), attribute.Line()});
    }
    return entries;
}

// Parses one file's tree. It keeps references to the registry and the layout type name, so it must
// not outlive either; Parse uses it as a temporary.
class TemplateParser {
public:
    TemplateParser(const TypeRegistry& types, const std::string& layoutType, std::string file)
        : _types(types), _layoutType(layoutType), _file(std::move(file)) {}

    // Attributes are read before children because the error texts below need the blueprint's name,
    // and because a layout component then comes first in the component list. A child element
    // called "node" recurses; one with another name is taken as a component. The first error
    // abandons the whole tree.
    Result<NodeTemplate::NodeBlueprint> ParseNode(XmlNode element) {
        NodeTemplate::NodeBlueprint blueprint;
        if (Status read = ReadNodeAttributes(element, blueprint); !read) return read.GetError();
        for (XmlNode child : element.Children()) {
            if (child.Kind() == XmlNodeKind::Comment) continue;
            if (child.Kind() != XmlNodeKind::Element) {
                return Error{"unexpected text inside <node name=\"" + blueprint.name + "\">", _file,
                             child.Line()};
            }
            if (child.Name() == kNodeElement) {
                auto childBlueprint = ParseNode(child);
                if (!childBlueprint) return childBlueprint.GetError();
                blueprint.children.push_back(std::move(childBlueprint).Value());
                continue;
            }
            auto component = ParseComponent(child);
            if (!component) return component.GetError();
            blueprint.components.push_back(std::move(component).Value());
        }
        return blueprint;
    }

private:
    // Splits the attributes between the node itself and the layout component. With a layout type
    // set, name="A" position="..." size="..." fills two blueprint fields and sends size to the
    // layout component. A node without further attributes gets no layout component.
    Status ReadNodeAttributes(XmlNode element, NodeTemplate::NodeBlueprint& blueprint) {
        std::vector<AttributeEntry> all = EntriesOf(element);
        std::vector<AttributeEntry> layout;
        std::vector<AttributeEntry> own;
        for (AttributeEntry& entry : all) {
            const bool isOwn = entry.name == "name" || entry.name == "position" || entry.name == "scale" ||
                               entry.name == "rotation" || entry.name == "active" || entry.name == "tag";
            (isOwn ? own : layout).push_back(std::move(entry));
        }
        AttributeReader reader(_file, "<node>", std::move(own), element.Line());
        if (!reader.Has("name")) return Error{"<node> without a name", _file, element.Line()};
        // The braced list runs all six reads, left to right, before the loop looks at a status. If
        // several fail, the earliest in this list is reported.
        for (Status status :
             {reader.Read("name", blueprint.name), reader.Read("tag", blueprint.tag),
              reader.Read("position", blueprint.position), reader.Read("scale", blueprint.scale),
              reader.Read("rotation", blueprint.rotation), reader.Read("active", blueprint.active)}) {
            if (!status) return status;
        }
        if (layout.empty()) return Status::Success();
        // With no component to take them, further attributes are errors; the message names the
        // first in document order.
        if (_layoutType.empty()) {
            return Error{
                "unknown attribute '" + layout.front().name + "' on <node name=\"" + blueprint.name + "\">",
                _file, layout.front().line};
        }
        auto component = Check(_layoutType, AttributeReader(_file, "<node name=\"" + blueprint.name + "\">",
                                                            std::move(layout), element.Line()));
        if (!component) return component.GetError();
        blueprint.components.push_back(std::move(component).Value());
        return Status::Success();
    }

    // The registry turns the element's name into the full type name stored in the blueprint, while
    // messages keep the name as written. Child elements become nested settings, not components or
    // nodes.
    Result<NodeTemplate::ComponentBlueprint> ParseComponent(XmlNode element) {
        const std::string name(element.Name());
        const std::string typeName = _types.Resolve(name);
        if (typeName.empty()) return Error{"unknown component <" + name + ">", _file, element.Line()};
        AttributeReader settings(_file, "<" + name + ">", EntriesOf(element), element.Line());
        for (XmlNode child : element.Children()) {
            if (child.Kind() == XmlNodeKind::Comment) continue;
            if (child.Kind() != XmlNodeKind::Element) {
                return Error{"unexpected text inside <" + name + ">", _file, child.Line()};
            }
            settings.AddChild(ParseSettings(child));
        }
        return Check(typeName, std::move(settings));
    }

    // Recurses once per level of nested settings. Children that are not elements are skipped here,
    // whereas ParseComponent reports text directly inside a component.
    AttributeReader ParseSettings(XmlNode element) {
        AttributeReader settings(_file, "<" + std::string(element.Name()) + ">", EntriesOf(element),
                                 element.Line());
        for (XmlNode child : element.Children()) {
            if (child.IsElement()) settings.AddChild(ParseSettings(child));
        }
        return settings;
    }

    // Runs the type's Configure on a probe so that a bad setting fails the load, not a later copy.
    Result<NodeTemplate::ComponentBlueprint> Check(const std::string& typeName, AttributeReader settings) {
        std::unique_ptr<Component> probe = _types.Create(typeName);
        // Configure works on a copy, so the blueprint stores the settings as parsed, untouched by
        // the trial. The probe is dropped on return and never joins a node.
        AttributeReader trial = settings;
        if (Status configured = probe->Configure(trial); !configured) return configured.GetError();
        // Has to follow Configure, since it judges which settings that call has read.
        if (Status complete = trial.CheckAllRead(); !complete) return complete.GetError();
        return NodeTemplate::ComponentBlueprint{typeName, std::move(settings)};
    }

    const TypeRegistry& _types;
    const std::string& _layoutType;
    std::string _file;
};

}  // namespace

TemplateLibrary::TemplateLibrary(ResourceLoader& resources, const TypeRegistry& types)
    : _resources(resources), _types(types) {}

// Leaves the cache alone, so text from any source can be checked; `file` serves as the label in
// errors and in the template.
Result<std::shared_ptr<const NodeTemplate>> TemplateLibrary::Parse(std::string_view text,
                                                                   std::string file) const {
    auto document = XmlDocument::Parse(text, file, XmlDocument::kRecursiveReaderDepth);
    if (!document) return document.GetError();
    const XmlNode root = document.Value().Root();
    if (root.Name() != kNodeElement) {
        return Error{"the document element must be <node>, not <" + std::string(root.Name()) + ">", file,
                     root.Line()};
    }
    auto blueprint = TemplateParser(_types, _layoutType, file).ParseNode(root);
    if (!blueprint) return blueprint.GetError();
    // `file` is moved only here, after the parser took its own copy and the root check had its use
    // of it.
    return std::make_shared<const NodeTemplate>(NodeTemplate{std::move(file), std::move(blueprint).Value()});
}

Result<std::shared_ptr<const NodeTemplate>> TemplateLibrary::Load(std::string_view resourcePath) {
    return _resources.Load<NodeTemplate>(
        resourcePath, ResourceKind::Template,
        [this](const std::filesystem::path& file) -> Result<std::shared_ptr<const NodeTemplate>> {
            Result<std::string> text = ReadFileText(file);
            if (!text) return text.GetError();
            return Parse(text.Value(), file.string());
        });
}

Result<Node*> TemplateLibrary::Instantiate(std::string_view resourcePath, World& world, Node* parent) {
    // Loading comes first, so a failure leaves the world untouched. The local shared pointer keeps
    // the template alive during the build and its use count above 1, which stops UnloadUnused from
    // dropping it.
    auto checked = Load(resourcePath);
    if (!checked) return checked.GetError();
    return Instantiate(*checked.Value(), world, parent);
}

// Builds depth first: a node gets its own values, then its components in blueprint order, then its
// children. Each component is configured before it is attached.
Node* TemplateLibrary::Instantiate(const NodeTemplate& checked, World& world, Node* parent) const {
    struct Builder {
        const TypeRegistry& types;
        World& world;
        Node* Build(const NodeTemplate::NodeBlueprint& blueprint, Node* parentNode) const {
            Node* node = world.CreateNode(blueprint.name, parentNode);
            node->SetTag(blueprint.tag);
            node->SetLocalPosition(blueprint.position);
            node->SetLocalScale(blueprint.scale);
            node->SetLocalRotation(blueprint.rotation);
            node->SetActive(blueprint.active);
            for (const auto& componentBlueprint : blueprint.components) {
                std::unique_ptr<Component> component = types.Create(componentBlueprint.typeName);
                // The template is const and shared between instances, so each component reads from
                // its own copy of the settings.
                AttributeReader settings = componentBlueprint.settings;
                (void)component->Configure(settings);  // checked when the template was loaded
                node->AddComponent(std::move(component));
            }
            // Comes after the component loop, so a parent already has its components when its
            // children are created.
            for (const auto& child : blueprint.children) Build(child, node);
            return node;
        }
    };
    return Builder{_types, world}.Build(checked.root, parent);
}

}  // namespace engine
