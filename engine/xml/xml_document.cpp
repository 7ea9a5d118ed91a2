#include "engine/xml/xml_document.h"

#include <pugixml.hpp>

#include <algorithm>

namespace engine {

struct XmlDocumentState {
    pugi::xml_document document;
    std::vector<std::ptrdiff_t> lineStarts;  // offset of the first character of every line but the first
    const char* bufferBase = nullptr;        // where pugixml's copy of the text begins
    std::string sourceName;

    int LineOf(const char* text) const {
        if (!bufferBase || !text) return 0;
        const std::ptrdiff_t offset = text - bufferBase;
        return static_cast<int>(std::upper_bound(lineStarts.begin(), lineStarts.end(), offset) - lineStarts.begin()) + 1;
    }
};

namespace {

// Comments are kept (tables count them); white-space-only text is dropped (pugixml's default).
constexpr unsigned kParseFlags = pugi::parse_default | pugi::parse_comments;

pugi::xml_node Wrap(pugi::xml_node_struct* node) { return pugi::xml_node(node); }

std::vector<std::ptrdiff_t> LineStarts(std::string_view text) {
    std::vector<std::ptrdiff_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') starts.push_back(static_cast<std::ptrdiff_t>(i + 1));
    }
    return starts;
}

void AppendText(pugi::xml_node node, std::string& out) {
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        const pugi::xml_node_type type = child.type();
        if (type == pugi::node_pcdata || type == pugi::node_cdata) {
            out += child.value();
        } else if (type == pugi::node_element) {
            AppendText(child, out);
        }
    }
}

}  // namespace

std::string_view XmlAttribute::Name() const { return pugi::xml_attribute(_attribute).name(); }
std::string_view XmlAttribute::Value() const { return pugi::xml_attribute(_attribute).value(); }
int XmlAttribute::Line() const { return _document->LineOf(pugi::xml_attribute(_attribute).name()); }
XmlAttribute XmlAttribute::Next() const {
    return XmlAttribute(pugi::xml_attribute(_attribute).next_attribute().internal_object(), _document);
}

XmlNodeKind XmlNode::Kind() const {
    switch (Wrap(_node).type()) {
        case pugi::node_element: return XmlNodeKind::Element;
        case pugi::node_pcdata:
        case pugi::node_cdata: return XmlNodeKind::Text;
        case pugi::node_comment: return XmlNodeKind::Comment;
        default: return XmlNodeKind::Other;
    }
}

std::string_view XmlNode::Name() const { return IsElement() ? Wrap(_node).name() : std::string_view(); }

std::string_view XmlNode::Value() const { return IsElement() ? std::string_view() : Wrap(_node).value(); }

int XmlNode::Line() const {
    const pugi::xml_node node = Wrap(_node);
    const std::ptrdiff_t offset = node.offset_debug();
    if (offset < 0) return 0;
    return _document->LineOf(_document->bufferBase + offset);
}

XmlNode XmlNode::Parent() const { return XmlNode(Wrap(_node).parent().internal_object(), _document); }
XmlNode XmlNode::FirstChild() const { return XmlNode(Wrap(_node).first_child().internal_object(), _document); }
XmlNode XmlNode::NextSibling() const { return XmlNode(Wrap(_node).next_sibling().internal_object(), _document); }

XmlNode XmlNode::FirstChildElement(std::string_view name) const {
    for (pugi::xml_node child = Wrap(_node).first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_element && name == child.name()) return XmlNode(child.internal_object(), _document);
    }
    return {};
}

std::string_view XmlNode::InnerText(std::string& scratch) const {
    const pugi::xml_node node = Wrap(_node);
    if (!IsElement()) return node.value();
    const pugi::xml_node first = node.first_child();
    const bool singleText = first && !first.next_sibling() &&
                            (first.type() == pugi::node_pcdata || first.type() == pugi::node_cdata);
    if (singleText) return first.value();
    scratch.clear();
    AppendText(node, scratch);
    return scratch;
}

std::string XmlNode::InnerText() const {
    std::string scratch;
    return std::string(InnerText(scratch));
}

XmlAttribute XmlNode::FirstAttribute() const {
    return XmlAttribute(Wrap(_node).first_attribute().internal_object(), _document);
}

XmlAttribute XmlNode::Attribute(std::string_view name) const {
    for (pugi::xml_attribute attribute = Wrap(_node).first_attribute(); attribute;
         attribute = attribute.next_attribute()) {
        if (name == attribute.name()) return XmlAttribute(attribute.internal_object(), _document);
    }
    return {};
}

XmlNode::Range<XmlAttribute> XmlNode::Attributes() const { return Range<XmlAttribute>(FirstAttribute()); }

XmlDocument::XmlDocument() : _state(std::make_unique<XmlDocumentState>()) {}
XmlDocument::XmlDocument(XmlDocument&&) noexcept = default;
XmlDocument& XmlDocument::operator=(XmlDocument&&) noexcept = default;
XmlDocument::~XmlDocument() = default;

Result<XmlDocument> XmlDocument::Parse(std::string_view text, std::string sourceName) {
    XmlDocument parsed;
    XmlDocumentState& state = *parsed._state;
    state.sourceName = std::move(sourceName);
    state.lineStarts = LineStarts(text);
    const pugi::xml_parse_result result =
        state.document.load_buffer(text.data(), text.size(), kParseFlags, pugi::encoding_utf8);
    if (!result) {
        const auto before = std::upper_bound(state.lineStarts.begin(), state.lineStarts.end(), result.offset);
        return Error{std::string("XML syntax error: ") + result.description(), state.sourceName,
                     static_cast<int>(before - state.lineStarts.begin()) + 1};
    }
    // pugixml parses a private copy in place; find where it starts from any named node.
    for (pugi::xml_node node = state.document.first_child(); node; node = node.next_sibling()) {
        const std::ptrdiff_t offset = node.offset_debug();
        const char* anchor = node.type() == pugi::node_element ? node.name() : node.value();
        if (offset >= 0 && anchor && *anchor) {
            state.bufferBase = anchor - offset;
            break;
        }
    }
    return parsed;
}

XmlNode XmlDocument::Root() const { return XmlNode(_state->document.document_element().internal_object(), _state.get()); }

const std::string& XmlDocument::SourceName() const { return _state->sourceName; }

}  // namespace engine
