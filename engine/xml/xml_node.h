// Read-only handles into a parsed XmlDocument: element, text and comment nodes and attributes.
//
// A handle is two pointers, cheap to copy and compare, and may be empty (operator bool is false);
// every query on an empty handle gives an empty answer (no name, no children, line 0). Handles and
// the string_views they return point into their document: use them only while the XmlDocument
// that made them is alive (moving the document is fine). Iterating never allocates.
#pragma once

#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

namespace pugi {
struct xml_node_struct;
struct xml_attribute_struct;
}  // namespace pugi

namespace engine {

struct XmlDocumentState;
class XmlNode;

// CDATA sections are Text; Other is never produced by a parsed document's children.
enum class XmlNodeKind { Element, Text, Comment, Other };

class XmlAttribute {
public:
    XmlAttribute() = default;
    explicit operator bool() const { return _attribute != nullptr; }
    // Same attribute; empty attributes are all equal.
    bool operator==(const XmlAttribute& other) const { return _attribute == other._attribute; }

    std::string_view Name() const;
    // Entities decoded; tabs and line breaks become spaces, as XML requires.
    std::string_view Value() const;
    // 1-based line of the attribute's name; 0 for an empty attribute.
    int Line() const;
    // The next attribute of the same element, in document order.
    XmlAttribute Next() const;

private:
    friend class XmlNode;
    XmlAttribute(pugi::xml_attribute_struct* attribute, const XmlDocumentState* document)
        : _attribute(attribute), _document(document) {}

    pugi::xml_attribute_struct* _attribute = nullptr;
    const XmlDocumentState* _document = nullptr;
};

// A forward range over siblings: `Step` turns an item into the next one it yields, or an empty item.
template <typename Item, typename Step>
class XmlRange {
public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Item;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = Item;

        Iterator() = default;
        Iterator(Item item, Step step) : _item(item), _step(step) {}
        Item operator*() const { return _item; }
        Iterator& operator++() {
            _item = _step(_item);
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const { return _item == other._item; }

    private:
        Item _item;
        Step _step;
    };

    XmlRange() = default;
    XmlRange(Item first, Step step) : _first(first), _step(step) {}
    Iterator begin() const { return Iterator(_first, _step); }
    Iterator end() const { return Iterator(Item(), _step); }
    bool empty() const { return !_first; }

private:
    Item _first;
    Step _step;
};

struct XmlSiblingStep {
    XmlNode operator()(XmlNode node) const;
};

struct XmlElementStep {
    std::optional<std::string_view> name;  // any element when absent; compared exactly

    bool Matches(XmlNode node) const;
    // `node` itself if it matches, else the first matching sibling after it.
    XmlNode Seek(XmlNode node) const;
    XmlNode operator()(XmlNode node) const;
};

struct XmlAttributeStep {
    XmlAttribute operator()(XmlAttribute attribute) const { return attribute.Next(); }
};

using XmlNodeRange = XmlRange<XmlNode, XmlSiblingStep>;
using XmlElementRange = XmlRange<XmlNode, XmlElementStep>;
using XmlAttributeRange = XmlRange<XmlAttribute, XmlAttributeStep>;

class XmlNode {
public:
    XmlNode() = default;
    explicit operator bool() const { return _node != nullptr; }
    // Same node; empty nodes are all equal.
    bool operator==(const XmlNode& other) const { return _node == other._node; }

    XmlNodeKind Kind() const;
    bool IsElement() const { return Kind() == XmlNodeKind::Element; }
    // The element's name; empty for other kinds.
    std::string_view Name() const;
    // The text of a text or comment node, entities decoded; empty for elements.
    std::string_view Value() const;
    // 1-based line where the node begins: an element's '<', a comment's "<!--", or for text the end
    // of the tag before it (text starts right after that tag). 0 for an empty node.
    int Line() const;

    // The parent element; empty for the document element.
    XmlNode Parent() const;
    XmlNode NextSibling() const;
    // Any kind of child node counts, comments and text included.
    bool HasChildren() const { return static_cast<bool>(FirstChild()); }
    XmlNode FirstChild() const;
    // The first child element with exactly this name, or an empty node.
    XmlNode FirstChild(std::string_view name) const;

    // Child nodes in document order: elements, text and comments.
    XmlNodeRange Children() const;
    XmlElementRange ChildElements() const;
    XmlElementRange ChildElements(std::string_view name) const;

    // All text and CDATA below this node joined in document order, untrimmed (a text or comment
    // node gives its own value). The view form does not allocate when an element holds a single
    // text child: the view then points into the document and `scratch` is left alone; otherwise
    // the text replaces the content of `scratch` and the view points there.
    std::string_view InnerText(std::string& scratch) const;
    std::string InnerText() const;

    // In document order.
    XmlAttributeRange Attributes() const;
    // The attribute with exactly this name, or an empty attribute.
    XmlAttribute Attribute(std::string_view name) const;

private:
    friend class XmlDocument;
    XmlNode(pugi::xml_node_struct* node, const XmlDocumentState* document)
        : _node(node), _document(document) {}

    pugi::xml_node_struct* _node = nullptr;
    const XmlDocumentState* _document = nullptr;
};

}  // namespace engine
