// A parsed XML text: owns the tree that XmlNode handles point into, and the name of its source
// for error messages.
//
// Parsing rules: text that is only white space is not a node; comments are nodes (data formats
// may count them); CDATA is text; entities are decoded; a UTF-8 byte order mark is skipped; the
// XML declaration, processing instructions and DOCTYPE are skipped. A text without an element is
// an error, so a parsed document always has a root.
#pragma once

#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/error.h"
#include "engine/xml/xml_node.h"

namespace engine {

class XmlDocument {
public:
    // Readers that walk a tree recursively (templates, settings trees) parse with this limit, so that
    // a deep text is refused instead of overflowing the stack.
    static constexpr int kRecursiveReaderDepth = 64;
    static constexpr int kUnlimitedDepth = std::numeric_limits<int>::max();

    // Parses UTF-8 `text` (copied; the caller may drop it). An error names `sourceName`, the line
    // and what is wrong. Elements nested more than `maxDepth` levels (the document element is level 1)
    // are an error at the first one too deep. `firstLine` is the line the text begins on, for a
    // part cut out of a larger file.
    static Result<XmlDocument> Parse(std::string_view text, std::string sourceName,
                                     int maxDepth = kUnlimitedDepth, int firstLine = 1);

    // Moving keeps every handle valid. A moved-from document has no root and no source name.
    XmlDocument(XmlDocument&&) noexcept;
    XmlDocument& operator=(XmlDocument&&) noexcept;
    ~XmlDocument();

    // The document element; empty only for a moved-from document.
    XmlNode Root() const;
    const std::string& SourceName() const;

private:
    explicit XmlDocument(std::unique_ptr<XmlDocumentState> state);

    std::unique_ptr<XmlDocumentState> _state;  // on the heap so that handles survive moves
};

}  // namespace engine
