/*
 * Copies an XML element tree into nested AttributeReaders that own their strings and keep the line
 * numbers for errors. File reading leads to text parsing, which hands the document's root to the
 * recursive ReadSettingsTree.
 */
#include "engine/animation/settings_tree.h"

#include "engine/core/file_text.h"
#include "engine/xml/xml_document.h"

namespace engine {

Result<AttributeReader> ReadSettingsTree(XmlNode element, const std::string& file) {
    std::vector<AttributeEntry> entries;
    for (XmlAttribute attribute : element.Attributes()) {
        entries.push_back({std::string(attribute.Name()), std::string(attribute.Value()), attribute.Line()});
    }
    AttributeReader settings(file, "<" + std::string(element.Name()) + ">", std::move(entries),
                             element.Line());
    for (XmlNode child : element.Children()) {
        if (child.Kind() == XmlNodeKind::Comment) continue;
        if (!child.IsElement()) {
            return Error{"unexpected text inside <" + std::string(element.Name()) + ">", file, child.Line()};
        }
        auto nested = ReadSettingsTree(child, file);
        // An error at any depth ends the whole read and is passed up unchanged, with the line of
        // the inner element.
        if (!nested) return nested;
        settings.AddChild(std::move(nested).Value());
    }
    return settings;
}

Result<AttributeReader> ReadSettingsFile(const std::filesystem::path& file) {
    Result<std::string> text = ReadFileText(file);
    if (!text) return text.GetError();
    return ReadSettingsText(text.Value(), file.string());
}

Result<AttributeReader> ReadSettingsText(std::string_view text, const std::string& file) {
    // ReadSettingsTree calls itself once per nesting level, so the parser is given the depth limit
    // meant for recursive readers.
    auto document = XmlDocument::Parse(text, file, XmlDocument::kRecursiveReaderDepth);
    if (!document) return document.GetError();
    return ReadSettingsTree(document.Value().Root(), file);
}

std::string_view ElementName(const AttributeReader& settings) {
    std::string_view name = settings.Element();
    // "<key>" has 5 characters, so 3 are taken from position 1. A name without both brackets is
    // returned whole.
    if (name.size() >= 2 && name.front() == '<' && name.back() == '>') name = name.substr(1, name.size() - 2);
    return name;
}

}  // namespace engine
