// What a parsed document owns. Private to engine/xml: the one place that sees pugixml.
#pragma once

#include <cstddef>
#include <cstdint>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace engine {

struct XmlDocumentState {
    // pugixml parses this copy in place, so every name and value points into it at the offset
    // where it was written; declared before `document`, which refers to it.
    std::string buffer;
    std::vector<std::uint32_t> lineStarts;  // offset just past every '\n'
    pugi::xml_document document;
    std::string sourceName;
    int firstLine = 1;  // the line the text begins on

    // 1-based line of a byte offset into the text.
    int LineAtOffset(std::size_t offset) const;
    // 1-based line of a pointer into `buffer`; 0 for anything else.
    int LineAt(const char* position) const;
};

}  // namespace engine
