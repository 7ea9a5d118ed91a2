/*
 * Turns the XML text of a material into a Material object, refusing whatever it does not
 * understand. LoadMaterial reads the file through the resource loader and passes the text to
 * ParseMaterial, which checks the root and hands each child element to ReadParameter. The first
 * error ends the parse and travels up unchanged, so a caller gets either a complete material or an
 * error, never a half-filled one.
 */
#include "engine/materials/material_asset.h"

#include <charconv>
#include <cmath>

#include "engine/core/file_text.h"
#include "engine/resources/resource_loader.h"
#include "engine/xml/xml_document.h"

namespace engine {
namespace {

// Reports the first attribute outside `known`, at that attribute's own line. An empty list, as for
// the root, makes every attribute an error.
Status CheckAttributes(XmlNode element, std::initializer_list<std::string_view> known,
                       const std::string& file) {
    for (XmlAttribute attribute : element.Attributes()) {
        if (std::find(known.begin(), known.end(), attribute.Name()) == known.end()) {
            return Error{"unknown attribute '" + std::string(attribute.Name()) + "' on <" +
                             std::string(element.Name()) + ">",
                         file, attribute.Line()};
        }
    }
    return Status::Success();
}

Status ReadParameter(XmlNode element, Material& material, const std::string& file) {
    if (element.Name() != "float") {
        return Error{"unknown element <" + std::string(element.Name()) + "> in a material", file,
                     element.Line()};
    }
    if (Status known = CheckAttributes(element, {"name", "value"}, file); !known) return known;
    const XmlAttribute name = element.Attribute("name");
    const XmlAttribute value = element.Attribute("value");
    // An empty name counts as a missing one.
    if (!name || name.Value().empty()) return Error{"<float> without a name", file, element.Line()};
    if (!value)
        return Error{"<float name=\"" + std::string(name.Value()) + "\"> without a value", file,
                     element.Line()};
    const std::string_view text = value.Value();
    float number = 0.0f;
    // from_chars ignores the locale and skips no leading space. It also stops quietly at the first
    // character that does not fit, so "1.5x" yields 1.5 with `end` at the x; comparing `end` with
    // the end of the text refuses that. It accepts "inf" and "nan" too, which the isfinite test
    // turns away.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || !std::isfinite(number)) {
        return Error{"bad value '" + std::string(text) + "' for <float name=\"" + std::string(name.Value()) +
                         "\"> (expected a number)",
                     file, value.Line()};
    }
    // Tested before SetFloat, so a repeated name is an error instead of the later value replacing
    // the earlier.
    if (material.HasFloat(name.Value())) {
        return Error{"parameter '" + std::string(name.Value()) + "' given twice", file, element.Line()};
    }
    material.SetFloat(name.Value(), number);
    return Status::Success();
}

}  // namespace

Result<std::shared_ptr<const Material>> ParseMaterial(std::string_view text, const std::string& file) {
    auto document = XmlDocument::Parse(text, file);
    if (!document) return document.GetError();
    const XmlNode root = document.Value().Root();
    if (root.Name() != "material") {
        return Error{"the document element must be <material>, not <" + std::string(root.Name()) + ">", file,
                     root.Line()};
    }
    if (Status known = CheckAttributes(root, {}, file); !known) return known.GetError();
    auto material = std::make_shared<Material>();
    for (XmlNode child : root.Children()) {
        // Comments must be skipped before the element test, which would otherwise report them as
        // unexpected text.
        if (child.Kind() == XmlNodeKind::Comment) continue;
        if (!child.IsElement()) return Error{"unexpected text inside <material>", file, child.Line()};
        if (Status read = ReadParameter(child, *material, file); !read) return read.GetError();
    }
    // Only the pointer's type changes to const here; the material is not copied.
    return std::shared_ptr<const Material>(std::move(material));
}

Result<std::shared_ptr<const Material>> LoadMaterial(ResourceLoader& resources,
                                                     std::string_view resourcePath) {
    return resources.Load<Material>(
        resourcePath, ResourceKind::Material,
        [](const std::filesystem::path& file) -> Result<std::shared_ptr<const Material>> {
            // A read error is returned as it is; the path given to ParseMaterial serves only its
            // error messages.
            Result<std::string> text = ReadFileText(file);
            if (!text) return text.GetError();
            return ParseMaterial(text.Value(), file.string());
        });
}

std::shared_ptr<Material> InstantiateMaterial(const Material& material) {
    return std::make_shared<Material>(material);
}

}  // namespace engine
