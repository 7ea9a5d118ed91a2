// A read-only XML DOM: the document element, child nodes in document order, element names
// (compared exactly), attributes, inner text, and the line of every element and attribute.
//
// Parsing rules: text that is only white space is not a node; comments are nodes (data formats
// may count them); CDATA is text. Nodes and attributes are cheap values that point into their
// document: use them only while the XmlDocument that made them is alive.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/error.h"

namespace pugi {
struct xml_node_struct;
struct xml_attribute_struct;
class xml_document;
}  // namespace pugi

namespace engine {

class XmlDocument;
struct XmlDocumentState;  // stays put when its XmlDocument moves

enum class XmlNodeKind { Element, Text, Comment, Other };

class XmlAttribute {
public:
    XmlAttribute() = default;
    explicit operator bool() const { return _attribute != nullptr; }
    std::string_view Name() const;
    std::string_view Value() const;
    int Line() const;
    XmlAttribute Next() const;
    const void* Raw() const { return _attribute; }

private:
    friend class XmlNode;
    XmlAttribute(pugi::xml_attribute_struct* attribute, const XmlDocumentState* document)
        : _attribute(attribute), _document(document) {}
    pugi::xml_attribute_struct* _attribute = nullptr;
    const XmlDocumentState* _document = nullptr;
};

class XmlNode {
public:
    XmlNode() = default;
    explicit operator bool() const { return _node != nullptr; }

    XmlNodeKind Kind() const;
    bool IsElement() const { return Kind() == XmlNodeKind::Element; }
    // The element's name; empty for other kinds.
    std::string_view Name() const;
    // The text of a text or comment node; empty for elements.
    std::string_view Value() const;
    int Line() const;

    XmlNode Parent() const;
    XmlNode FirstChild() const;
    XmlNode NextSibling() const;
    bool HasChildren() const { return static_cast<bool>(FirstChild()); }
    // The first child element with this name, or an empty node.
    XmlNode FirstChildElement(std::string_view name) const;

    // All text below this node, joined in document order (untrimmed). The view form does not
    // allocate when the node holds a single text child; otherwise it joins into `scratch`.
    std::string_view InnerText(std::string& scratch) const;
    std::string InnerText() const;

    XmlAttribute FirstAttribute() const;
    XmlAttribute Attribute(std::string_view name) const;

    // Ranges over the children and the attributes, for range-for loops.
    template <typename Item>
    class Range {
    public:
        class Iterator {
        public:
            explicit Iterator(Item item) : _item(item) {}
            Item operator*() const { return _item; }
            Iterator& operator++() {
                _item = Advance(_item);
                return *this;
            }
            bool operator!=(const Iterator& other) const { return _item.Raw() != other._item.Raw(); }

        private:
            static Item Advance(Item item) {
                if constexpr (std::is_same_v<Item, XmlNode>) return item.NextSibling();
                else return item.Next();
            }
            Item _item;
        };
        explicit Range(Item first) : _first(first) {}
        Iterator begin() const { return Iterator(_first); }
        Iterator end() const { return Iterator(Item()); }

    private:
        Item _first;
    };
    Range<XmlNode> Children() const { return Range<XmlNode>(FirstChild()); }
    Range<XmlAttribute> Attributes() const;

    const void* Raw() const { return _node; }

private:
    friend class XmlDocument;
    friend class XmlAttribute;
    XmlNode(pugi::xml_node_struct* node, const XmlDocumentState* document) : _node(node), _document(document) {}
    pugi::xml_node_struct* _node = nullptr;
    const XmlDocumentState* _document = nullptr;
};

class XmlDocument {
public:
    // Parses `text`; a syntax error names `sourceName`, the line and what is wrong.
    static Result<XmlDocument> Parse(std::string_view text, std::string sourceName);

    XmlDocument(XmlDocument&&) noexcept;
    XmlDocument& operator=(XmlDocument&&) noexcept;
    ~XmlDocument();

    // The document element, or an empty node when the document has none.
    XmlNode Root() const;
    const std::string& SourceName() const;

private:
    XmlDocument();
    std::unique_ptr<XmlDocumentState> _state;
};

}  // namespace engine
