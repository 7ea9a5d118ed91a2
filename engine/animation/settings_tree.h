// Reads an XML element and everything inside it as nested settings (attribute readers), so that
// an asset file and the same settings nested in a template are checked by one parser, with the
// same errors naming the file and line. Text inside an element is an error; comments are skipped.
#pragma once

#include <filesystem>
#include <string>

#include "engine/core/error.h"
#include "engine/object/attribute_reader.h"

namespace engine {

class XmlNode;

Result<AttributeReader> ReadSettingsTree(XmlNode element, const std::string& file);
// The document element of XML text (`file` names it in errors), or of an XML file, read as above.
Result<AttributeReader> ReadSettingsText(std::string_view text, const std::string& file);
Result<AttributeReader> ReadSettingsFile(const std::filesystem::path& file);

// The element name of `settings` without its angle brackets ("key" for <key>).
std::string_view ElementName(const AttributeReader& settings);

}  // namespace engine
