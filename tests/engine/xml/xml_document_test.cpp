#include "engine/xml/xml_document.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

std::vector<XmlNodeKind> KindsOfChildren(XmlNode node) {
    std::vector<XmlNodeKind> kinds;
    for (XmlNode child : node.Children()) kinds.push_back(child.Kind());
    return kinds;
}

TEST(XmlDocument, KeepsCommentsDropsWhiteSpaceOnlyTextAndComparesNamesExactly) {
    auto parsed = XmlDocument::Parse("<table>\n  <!-- rows -->\n  <data> <row/> </data>\n  <Data/>\n  text here\n</table>",
                                     "t.xml");
    ASSERT_TRUE(parsed);
    const XmlNode root = parsed.Value().Root();
    EXPECT_EQ(root.Name(), "table");
    EXPECT_EQ(KindsOfChildren(root), (std::vector<XmlNodeKind>{XmlNodeKind::Comment, XmlNodeKind::Element,
                                                                 XmlNodeKind::Element, XmlNodeKind::Text}));
    EXPECT_EQ(KindsOfChildren(root.FirstChildElement("data")), (std::vector<XmlNodeKind>{XmlNodeKind::Element}));
    EXPECT_EQ(root.FirstChildElement("Data").Name(), "Data");
    EXPECT_FALSE(root.FirstChildElement("DATA"));
}

TEST(XmlDocument, InnerTextJoinsDescendantTextWithoutCopyingASingleText) {
    auto parsed = XmlDocument::Parse("<r><a>  12 </a><b>x<i>y</i><![CDATA[<z>]]></b><c>안녕 สวัสดี</c></r>", "t.xml");
    ASSERT_TRUE(parsed);
    const XmlNode root = parsed.Value().Root();
    std::string scratch;
    EXPECT_EQ(root.FirstChildElement("a").InnerText(scratch), "  12 ");
    EXPECT_TRUE(scratch.empty()) << "a single text child is returned as a view";
    EXPECT_EQ(root.FirstChildElement("b").InnerText(), "xy<z>");
    EXPECT_EQ(root.FirstChildElement("c").InnerText(), "안녕 สวัสดี");
    EXPECT_EQ(root.FirstChildElement("missing").Name(), "");
}

TEST(XmlDocument, ElementsAndAttributesKnowTheirLinesWithCrlfToo) {
    for (const char* newline : {"\n", "\r\n"}) {
        const std::string text = std::string("<node name=\"root\">") + newline + "  <Image" + newline +
                                 "     sprite=\"ui/a\" color=\"#fff\"/>" + newline + "</node>";
        auto parsed = XmlDocument::Parse(text, "t.xml");
        ASSERT_TRUE(parsed);
        const XmlNode image = parsed.Value().Root().FirstChildElement("Image");
        EXPECT_EQ(parsed.Value().Root().Line(), 1);
        EXPECT_EQ(image.Line(), 2);
        std::vector<std::pair<std::string, int>> attributes;
        for (XmlAttribute attribute : image.Attributes()) attributes.emplace_back(attribute.Name(), attribute.Line());
        EXPECT_EQ(attributes, (std::vector<std::pair<std::string, int>>{{"sprite", 3}, {"color", 3}}));
        EXPECT_EQ(image.Attribute("sprite").Value(), "ui/a");
        EXPECT_FALSE(image.Attribute("Sprite"));
    }
}

TEST(XmlDocument, ErrorsNameTheSourceAndLine) {
    struct Case {
        const char* text;
        int line;
    };
    for (const Case& c : {Case{"<a>\n<b>\n</a>", 3}, Case{"", 1}, Case{"<!-- only a comment -->", 1}, Case{"<a>\n\n<", 3}}) {
        auto parsed = XmlDocument::Parse(c.text, "Table/Bad.xml");
        ASSERT_FALSE(parsed) << c.text;
        EXPECT_EQ(parsed.GetError().file, "Table/Bad.xml");
        EXPECT_EQ(parsed.GetError().line, c.line) << c.text;
        EXPECT_NE(parsed.GetError().message.find("XML syntax error"), std::string::npos);
    }
}

TEST(XmlDocument, NodesStayValidWhenTheDocumentMoves) {
    auto parsed = XmlDocument::Parse("<a>\n<b/></a>", "t.xml");
    ASSERT_TRUE(parsed);
    XmlDocument document = std::move(parsed).Value();
    EXPECT_EQ(document.Root().FirstChildElement("b").Line(), 2);
}

}  // namespace
}  // namespace engine
