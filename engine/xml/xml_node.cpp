/*
 * Answers queries on nodes and attributes by wrapping the stored pugixml pointer for the length of
 * a call. Steps to a parent, sibling, child or attribute pass the document pointer along, because
 * Line needs it to turn a text position into a line. Ranges pair a first item with a step that
 * finds the next one, and lookups by name use the same steps. Names and values point at the
 * document's characters, not at the short-lived wrapper.
 */
#include "engine/xml/xml_node.h"

#include "engine/xml/xml_document_state.h"

namespace engine {
namespace {

bool IsText(pugi::xml_node node) {
    return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

// Walks the subtree without recursion: a hostile file may nest far deeper than the stack allows.
void AppendDescendantText(pugi::xml_node root, std::string& out) {
    for (pugi::xml_node node = root.first_child(); node;) {
        // Comments add nothing to the text.
        if (IsText(node)) out += node.value();
        if (node.first_child()) {
            node = node.first_child();
            continue;
        }
        while (!node.next_sibling()) {
            node = node.parent();
            // Back at the top, the walk must stop here or it would go on into the siblings of
            // `root`.
            if (node == root) return;
        }
        node = node.next_sibling();
    }
}

XmlElementRange ElementsOf(XmlNode parent, XmlElementStep step) {
    // The first child may not match, so the range has to start at the first one that does; if
    // there is none, the range is empty.
    return XmlElementRange(step.Seek(parent.FirstChild()), step);
}

}  // namespace

std::string_view XmlAttribute::Name() const {
    return pugi::xml_attribute(_attribute).name();
}

std::string_view XmlAttribute::Value() const {
    return pugi::xml_attribute(_attribute).value();
}

int XmlAttribute::Line() const {
    return _document ? _document->LineAt(pugi::xml_attribute(_attribute).name()) : 0;
}

XmlAttribute XmlAttribute::Next() const {
    // After the last attribute this is a null attribute that still carries the document.
    // Comparison looks at the attribute pointer alone, so it equals the range's end.
    return XmlAttribute(pugi::xml_attribute(_attribute).next_attribute().internal_object(), _document);
}

XmlNode XmlSiblingStep::operator()(XmlNode node) const {
    return node.NextSibling();
}

bool XmlElementStep::Matches(XmlNode node) const {
    return node.IsElement() && (!name || node.Name() == *name);
}

XmlNode XmlElementStep::Seek(XmlNode node) const {
    while (node && !Matches(node)) node = node.NextSibling();
    return node;
}

XmlNode XmlElementStep::operator()(XmlNode node) const {
    return Seek(node.NextSibling());
}

XmlNodeKind XmlNode::Kind() const {
    switch (pugi::xml_node(_node).type()) {
        case pugi::node_element:
            return XmlNodeKind::Element;
        case pugi::node_pcdata:
        case pugi::node_cdata:
            return XmlNodeKind::Text;
        case pugi::node_comment:
            return XmlNodeKind::Comment;
        default:
            // An empty handle lands here too, since pugixml gives it the null type, and so
            // IsElement is false for it.
            return XmlNodeKind::Other;
    }
}

std::string_view XmlNode::Name() const {
    return IsElement() ? pugi::xml_node(_node).name() : std::string_view();
}

std::string_view XmlNode::Value() const {
    return IsElement() ? std::string_view() : pugi::xml_node(_node).value();
}

int XmlNode::Line() const {
    // Only an empty node can lack a document, so past this test `_document` is set.
    if (!_node) return 0;
    const pugi::xml_node node(_node);
    return _document->LineAt(IsElement() ? node.name() : node.value());
}

XmlNode XmlNode::Parent() const {
    const pugi::xml_node parent = pugi::xml_node(_node).parent();
    // Above the document element stands pugixml's document node, which is not an element and so
    // reads as no parent.
    return parent.type() == pugi::node_element ? XmlNode(parent.internal_object(), _document) : XmlNode();
}

XmlNode XmlNode::NextSibling() const {
    return XmlNode(pugi::xml_node(_node).next_sibling().internal_object(), _document);
}

XmlNode XmlNode::FirstChild() const {
    return XmlNode(pugi::xml_node(_node).first_child().internal_object(), _document);
}

XmlNode XmlNode::FirstChild(std::string_view name) const {
    return XmlElementStep{name}.Seek(FirstChild());
}

XmlNodeRange XmlNode::Children() const {
    return XmlNodeRange(FirstChild(), XmlSiblingStep{});
}

XmlElementRange XmlNode::ChildElements() const {
    return ElementsOf(*this, XmlElementStep{});
}

XmlElementRange XmlNode::ChildElements(std::string_view name) const {
    return ElementsOf(*this, XmlElementStep{name});
}

std::string_view XmlNode::InnerText(std::string& scratch) const {
    const pugi::xml_node node(_node);
    if (!IsElement()) return node.value();
    const pugi::xml_node first = node.first_child();
    // A lone text child is returned in place. An element holding x and then a child element
    // holding y takes the longer way and gives xy.
    if (first && !first.next_sibling() && IsText(first)) return first.value();
    // The helper appends, so the old content has to go first, even when there is no text to add.
    scratch.clear();
    AppendDescendantText(node, scratch);
    return scratch;
}

std::string XmlNode::InnerText() const {
    std::string scratch;
    // The view may point into the local `scratch`, so the text is copied out before that is
    // destroyed.
    return std::string(InnerText(scratch));
}

XmlAttributeRange XmlNode::Attributes() const {
    return XmlAttributeRange(
        XmlAttribute(pugi::xml_node(_node).first_attribute().internal_object(), _document),
        XmlAttributeStep{});
}

XmlAttribute XmlNode::Attribute(std::string_view name) const {
    for (XmlAttribute attribute : Attributes()) {
        if (attribute.Name() == name) return attribute;
    }
    return {};
}

}  // namespace engine
