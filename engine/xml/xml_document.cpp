/*
 * Parses XML text into a tree and finds the line on which a piece of it stood. Parse copies the
 * text, notes where its lines start and lets pugixml build the tree inside the copy, then turns
 * down a tree that is too deep or has a second top-level element. Since names and values stay in
 * the copy, a pointer to one gives an offset, and a search of the line starts turns that into a
 * line.
 */
#include "engine/xml/xml_document.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>

#include "engine/xml/xml_document_state.h"

namespace engine {
namespace {

// Comments are kept because data formats count them; white-space-only text is dropped by default.
constexpr unsigned kParseFlags = pugi::parse_default | pugi::parse_comments;

// The first line gets no entry: for a, newline, b, c, newline the result is 2 and 5, the last
// being the end of the text.
std::vector<std::uint32_t> LineStarts(std::string_view text) {
    std::vector<std::uint32_t> starts;
    if (text.empty()) return starts;
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    for (const char* next = begin;
         (next = static_cast<const char*>(std::memchr(next, '\n', static_cast<std::size_t>(end - next))));) {
        ++next;
        starts.push_back(static_cast<std::uint32_t>(next - begin));
    }
    return starts;
}

// The first element found more than `maxDepth` levels deep, or none. Walks without recursion,
// so the check itself cannot overflow the stack it protects.
pugi::xml_node TooDeep(const pugi::xml_document& document, int maxDepth) {
    pugi::xml_node node = document.first_child();
    int depth = 1;
    while (node) {
        // Only elements are refused, so text inside an element at the last allowed level passes,
        // though it lies one level further down.
        if (depth > maxDepth && node.type() == pugi::node_element) return node;
        if (pugi::xml_node child = node.first_child()) {
            node = child;
            ++depth;
            continue;
        }
        // Climbs until a node has a sibling still to visit. The document node has neither sibling
        // nor parent, so climbing past it gives the empty node that ends the walk.
        while (node && !node.next_sibling()) {
            node = node.parent();
            --depth;
        }
        if (node) node = node.next_sibling();
    }
    return {};
}

}  // namespace

int XmlDocumentState::LineAtOffset(std::size_t offset) const {
    const auto after = std::upper_bound(lineStarts.begin(), lineStarts.end(), offset);
    return static_cast<int>(after - lineStarts.begin()) + firstLine;
}

int XmlDocumentState::LineAt(const char* position) const {
    const char* const begin = buffer.data();
    // std::less orders pointers even into different objects, where a plain comparison promises
    // nothing.
    const std::less<const char*> before;
    if (!position || before(position, begin) || before(begin + buffer.size(), position)) return 0;
    return LineAtOffset(static_cast<std::size_t>(position - begin));
}

XmlDocument::XmlDocument(std::unique_ptr<XmlDocumentState> state) : _state(std::move(state)) {}
// Defaulted here and not in the header, because unique_ptr needs the complete XmlDocumentState to
// delete it.
XmlDocument::XmlDocument(XmlDocument&&) noexcept = default;
XmlDocument& XmlDocument::operator=(XmlDocument&&) noexcept = default;
XmlDocument::~XmlDocument() = default;

Result<XmlDocument> XmlDocument::Parse(std::string_view text, std::string sourceName, int maxDepth,
                                       int firstLine) {
    // Line offsets are 32-bit to keep the index small for tables with millions of lines.
    if (text.size() > std::numeric_limits<std::uint32_t>::max()) {
        return Error{"XML text too large (" + std::to_string(text.size()) + " bytes)", std::move(sourceName)};
    }
    auto state = std::make_unique<XmlDocumentState>();
    state->buffer.assign(text);
    state->lineStarts = LineStarts(text);
    state->sourceName = std::move(sourceName);
    state->firstLine = firstLine;
    const pugi::xml_parse_result result = state->document.load_buffer_inplace(
        state->buffer.data(), state->buffer.size(), kParseFlags, pugi::encoding_utf8);
    if (!result) {
        return Error{
            std::string("XML syntax error: ") + result.description(), state->sourceName,
            state->LineAtOffset(static_cast<std::size_t>(std::max<std::ptrdiff_t>(result.offset, 0)))};
    }
    if (const pugi::xml_node deep =
            maxDepth < kUnlimitedDepth ? TooDeep(state->document, maxDepth) : pugi::xml_node()) {
        const int line = state->LineAt(deep.name());
        return Error{"elements nested deeper than " + std::to_string(maxDepth) + " levels", state->sourceName,
                     line};
    }
    XmlDocument document(std::move(state));
    // pugixml accepts several top-level elements; XML allows one, and a reader would ignore the rest.
    if (const XmlNode extra = XmlElementStep{}(document.Root())) {
        return Error{"XML syntax error: more than one document element", document.SourceName(), extra.Line()};
    }
    return document;
}

XmlNode XmlDocument::Root() const {
    if (!_state) return {};
    return XmlNode(_state->document.document_element().internal_object(), _state.get());
}

const std::string& XmlDocument::SourceName() const {
    // Static, so the returned reference outlives the call.
    static const std::string kNone;
    return _state ? _state->sourceName : kNone;
}

}  // namespace engine
