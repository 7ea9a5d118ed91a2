/*
 * Pins down how XML text becomes a tree and how handles into it behave. Each test parses a small
 * text, stops if the outcome is not the expected success or failure, then walks from the root
 * through children, attributes and text. Together they fix which nodes are kept, which line each
 * one reports, how errors are worded and how deep nesting is treated. The handles refer to the
 * parsed document, so each test keeps that document alive while it uses them.
 */
#include "engine/xml/xml_document.h"

#include <gtest/gtest.h>

#include <iterator>
#include <ranges>
#include <utility>
#include <vector>

#include "tests/support/nested_xml.h"

namespace engine {
namespace {

// A forward range can be walked more than once, so counting a range does not use it up. Checked at
// compile time, a weaker iterator breaks the build.
static_assert(std::ranges::forward_range<XmlNodeRange>);
static_assert(std::ranges::forward_range<XmlElementRange>);
static_assert(std::ranges::forward_range<XmlAttributeRange>);

// "E:name", "T:text" or "C:comment" per child, joined with '|'.
std::string DescribeChildren(XmlNode node) {
    std::string out;
    for (XmlNode child : node.Children()) {
        // The separator goes before every child but the first, so an element without children
        // gives an empty string.
        if (!out.empty()) out += '|';
        switch (child.Kind()) {
            case XmlNodeKind::Element:
                out += "E:" + std::string(child.Name());
                break;
            case XmlNodeKind::Text:
                out += "T:" + std::string(child.Value());
                break;
            case XmlNodeKind::Comment:
                out += "C:" + std::string(child.Value());
                break;
            case XmlNodeKind::Other:
                out += "?";
                break;
        }
    }
    return out;
}

TEST(XmlDocument, ChildNodesAreWhatDataTablesCount) {
    struct Case {
        std::string_view text;
        std::string_view children;
    };
    // White space alone between tags gives no node, but white space beside other text is kept in
    // full, as in "T:  z\n". CDATA is kept even when it holds a single space, and it stays a
    // separate text node from the text after it. A byte order mark, declaration, DOCTYPE or
    // processing instruction adds no child.
    const Case cases[] = {
        {"<r>\n  <a/>\t\n <b/> </r>", "E:a|E:b"},
        {"<r>\r\n<a/>\r\n</r>", "E:a"},
        {"<r> x y <a/>  z\n</r>", "T: x y |E:a|T:  z\n"},
        {"<r><a/><!-- one --><b/><!--two--></r>", "E:a|C: one |E:b|C:two"},
        {"<r><Row/><row/><ROW/></r>", "E:Row|E:row|E:ROW"},
        {"<r><![CDATA[ ]]>a &amp; b &lt;c&gt; &#xD55C;</r>", "T: |T:a & b <c> 한"},
        {"<r>안녕하세요 สวัสดีครับ</r>", "T:안녕하세요 สวัสดีครับ"},
        {"\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!DOCTYPE r>\n<r><?tool x?><a/></r>", "E:a"},
    };
    for (const Case& c : cases) {
        auto parsed = XmlDocument::Parse(c.text, "t.xml");
        ASSERT_TRUE(parsed) << parsed.GetError().Describe();
        const XmlDocument& document = parsed.Value();
        EXPECT_EQ(document.Root().Name(), "r") << c.text;
        EXPECT_EQ(DescribeChildren(document.Root()), c.children) << c.text;
    }
}

TEST(XmlDocument, FindsElementsByExactName) {
    auto parsed = XmlDocument::Parse(
        "<table><file>f</file><data><row>1</row><!--x--><row/><Row/>\n<row> </row></data><Data/></table>",
        "t.xml");
    ASSERT_TRUE(parsed) << parsed.GetError().Describe();
    const XmlDocument& document = parsed.Value();
    const XmlNode root = document.Root();
    const XmlNode data = root.FirstChild("data");
    ASSERT_TRUE(data);
    EXPECT_EQ(root.FirstChild("Data").Name(), "Data");
    EXPECT_FALSE(root.FirstChild("DATA"));
    EXPECT_EQ(data.Parent(), root);
    EXPECT_FALSE(root.Parent()) << "the document element has no parent element";

    // The five children are row, the comment, row, Row and the last row; the line break before the
    // last one is dropped. Without the comment, four elements remain.
    EXPECT_EQ(std::ranges::distance(data.Children()), 5);
    EXPECT_EQ(std::ranges::distance(data.ChildElements()), 4);
    std::vector<bool> rowsWithChildren;
    // Matching is case-sensitive, so Row is skipped and three flags result: the row holding 1, the
    // empty row, and the row holding only a space.
    for (XmlNode row : data.ChildElements("row")) rowsWithChildren.push_back(row.HasChildren());
    EXPECT_EQ(rowsWithChildren, (std::vector<bool>{true, false, false})) << "white space alone is no child";
    EXPECT_TRUE(root.ChildElements("none").empty());
    EXPECT_TRUE(root.HasChildren());
}

TEST(XmlDocument, InnerTextJoinsDescendantText) {
    // Deep enough that a parser or text walk using one stack frame per level could overflow the
    // stack.
    const std::size_t depth = 100000;
    std::string deep;
    for (std::size_t i = 0; i < depth; ++i) deep += "<d>";
    deep += "bottom";
    for (std::size_t i = 0; i < depth; ++i) deep += "</d>";
    const std::pair<std::string, std::string_view> cases[] = {
        {"<c>x<i>y<b> z</b></i><![CDATA[<w>]]>!</c>", "xy z<w>!"},
        {"<c><!-- not text -->v</c>", "v"},
        {"<c><a>안녕</a> <b>สวัสดี</b></c>", "안녕สวัสดี"},
        {"<c></c>", ""},
        {deep, "bottom"},
    };
    for (const auto& [text, inner] : cases) {
        auto parsed = XmlDocument::Parse(text, "t.xml");
        ASSERT_TRUE(parsed) << parsed.GetError().Describe();
        const XmlDocument& document = parsed.Value();
        // The old content must be replaced, not appended to, even when the element is empty and
        // the result is "".
        std::string scratch = "old";
        // The message is cut to 60 characters because the deep case is hundreds of thousands long.
        EXPECT_EQ(document.Root().InnerText(scratch), inner) << text.substr(0, 60);
        EXPECT_EQ(scratch, inner) << "joined text lands in the scratch string";
        EXPECT_EQ(document.Root().InnerText(), inner);
    }
}

TEST(XmlDocument, InnerTextOfASingleTextChildPointsIntoTheDocument) {
    auto parsed = XmlDocument::Parse("<r><a>  12 </a><b><![CDATA[ 7 ]]></b></r>", "t.xml");
    ASSERT_TRUE(parsed) << parsed.GetError().Describe();
    const XmlDocument& document = parsed.Value();
    for (const auto& [name, inner] : {std::pair{"a", "  12 "}, std::pair{"b", " 7 "}}) {
        std::string scratch = "old";
        // With a single text or CDATA child there is nothing to join, so the scratch string stays
        // untouched. The returned view shares its address with the child's value, which makes it
        // valid only as long as the document's storage.
        const std::string_view text = document.Root().FirstChild(name).InnerText(scratch);
        EXPECT_EQ(text, inner);
        EXPECT_EQ(scratch, "old");
        EXPECT_EQ(text, document.Root().FirstChild(name).FirstChild().Value());
        EXPECT_EQ(text.data(), document.Root().FirstChild(name).FirstChild().Value().data());
    }
}

TEST(XmlDocument, ElementsAttributesTextAndCommentsKnowTheirLines) {
    // Both line endings must give the same numbers, so a "\r\n" pair counts as one line break.
    for (const char* newline : {"\n", "\r\n"}) {
        const std::vector<std::string_view> lines = {
            "<node name=\"root\">",                   // 1
            "  <!-- c -->",                           // 2
            "  <Image",                               // 3
            "     sprite=\"ui/a\" title=\"시작\"/>",  // 4
            "  <Text>",                               // 5
            "",                                       // 6
            "     hello",                             // 7
            "  </Text><e a=\"1\"",                    // 8
            "     b=\"two",                           // 9
            "lines\"/>",                              // 10
            "</node>",                                // 11
        };
        std::string text;
        for (std::string_view line : lines) text.append(line).append(newline);
        auto parsed = XmlDocument::Parse(text, "t.xml");
        ASSERT_TRUE(parsed) << parsed.GetError().Describe();
        const XmlDocument& document = parsed.Value();
        const XmlNode root = document.Root();
        const XmlNode image = root.FirstChild("Image");
        const XmlNode e = root.FirstChild("e");
        EXPECT_EQ(root.Line(), 1);
        // Without a name, the first child may be of any kind, here the comment and not the Image
        // element.
        EXPECT_EQ(root.FirstChild().Line(), 2) << "the comment";
        EXPECT_EQ(image.Line(), 3);
        EXPECT_EQ(root.FirstChild("Text").Line(), 5);
        EXPECT_EQ(root.FirstChild("Text").FirstChild().Line(), 5) << "text begins right after <Text>";
        EXPECT_EQ(e.Line(), 8);

        std::vector<std::pair<std::string, int>> attributes;
        for (XmlNode element : {image, e}) {
            for (XmlAttribute attribute : element.Attributes())
                attributes.emplace_back(attribute.Name(), attribute.Line());
        }
        EXPECT_EQ(attributes, (std::vector<std::pair<std::string, int>>{
                                  {"sprite", 4}, {"title", 4}, {"a", 8}, {"b", 9}}));
        EXPECT_EQ(image.Attribute("title").Value(), "시작");
        // The "\r\n" pass expects the same single space, so the pair is folded into one before it
        // is replaced.
        EXPECT_EQ(e.Attribute("b").Value(), "two lines") << "line breaks in a value become spaces";
        EXPECT_FALSE(image.Attribute("Sprite"));
    }
}

TEST(XmlDocument, ErrorsNameTheSourceTheLineAndTheProblem) {
    struct Case {
        std::string_view text;
        int line;
        std::string_view problem;
    };
    const Case cases[] = {
        {"", 1, "No document element"},
        {"  \n<!-- only a comment -->\n", 2, "No document element"},
        {"<a>\n<b>\n</a>", 3, "mismatch"},
        {"<a>\r\n\r\n<", 3, "mismatch"},
        {"<a>\n  <b x=1/></a>", 2, "attribute"},
        {"<a/>\n<!-- c -->\n<b/>", 3, "more than one document element"},
    };
    for (const Case& c : cases) {
        auto parsed = XmlDocument::Parse(c.text, "Table/Bad.xml");
        ASSERT_FALSE(parsed) << c.text;
        const Error& error = parsed.GetError();
        EXPECT_EQ(error.file, "Table/Bad.xml");
        EXPECT_EQ(error.line, c.line) << c.text;
        // The prefix and the problem are searched for separately, so the parser may add detail
        // around them.
        EXPECT_NE(error.message.find("XML syntax error: "), std::string::npos) << error.message;
        EXPECT_NE(error.message.find(c.problem), std::string::npos) << error.message;
    }
}

TEST(XmlDocument, NestingPastTheLimitIsRefusedAtTheLineItGoesTooDeep) {
    constexpr int kLimit = 64;
    EXPECT_TRUE(XmlDocument::Parse(testing_support::NestedXml(kLimit, "<a>", "</a>"), "t.xml", kLimit));
    // One level too many and 200000 levels expect the same message: the refusal comes at the first
    // element past the limit, however much deeper the text goes.
    for (const int depth : {kLimit + 1, 200000}) {
        auto parsed = XmlDocument::Parse(testing_support::NestedXml(depth, "<a>", "</a>"), "t.xml", kLimit);
        ASSERT_FALSE(parsed) << depth;
        EXPECT_EQ(parsed.GetError().Describe(), "t.xml:65: elements nested deeper than 64 levels");
    }
    EXPECT_TRUE(XmlDocument::Parse(testing_support::NestedXml(200000, "<a>", "</a>"), "t.xml"))
        << "without a limit, depth is no error";
}

TEST(XmlDocument, HandlesSurviveMovesAndEmptyHandlesAnswerEmpty) {
    auto parsed = XmlDocument::Parse("<a>\n<b k=\"v\"/></a>", "t.xml");
    ASSERT_TRUE(parsed) << parsed.GetError().Describe();
    XmlDocument first = std::move(parsed).Value();
    // The handle is taken before the document moves and used after, so moving must not relocate
    // the nodes it points to.
    const XmlNode b = first.Root().FirstChild("b");
    XmlDocument second = std::move(first);
    EXPECT_EQ(b.Line(), 2);
    EXPECT_EQ(b.Attribute("k").Value(), "v");
    EXPECT_EQ(second.SourceName(), "t.xml");
    EXPECT_FALSE(first.Root());  // a moved-from document is empty

    const XmlNode none = second.Root().FirstChild("missing");
    EXPECT_FALSE(none);
    EXPECT_EQ(none.Kind(), XmlNodeKind::Other);
    EXPECT_EQ(none.Name(), "");
    EXPECT_EQ(none.Line(), 0);
    EXPECT_FALSE(none.Parent());
    EXPECT_FALSE(none.HasChildren());
    EXPECT_TRUE(none.Children().empty());
    EXPECT_EQ(none.InnerText(), "");
    EXPECT_FALSE(none.Attribute("k"));
    EXPECT_EQ(none.Attribute("k").Line(), 0);
    EXPECT_EQ(none.Attribute("k").Value(), "");
}

}  // namespace
}  // namespace engine
