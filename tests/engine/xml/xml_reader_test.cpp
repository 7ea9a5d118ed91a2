#include "engine/xml/xml_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/xml_outline.h"

namespace engine {
namespace {

using namespace std::string_view_literals;
using testing_support::OutlineParsed;
using testing_support::OutlineRead;

// Texts at the edges of the document parser's rules: the pull reader must accept exactly what it
// accepts and read the same nodes, with the same lines, with and without whole plain elements.
const std::vector<std::string_view> kTexts = {
    // the last character and NULs
    "<a/>",
    "<a></a>",
    "<a>x</a>",
    "<a>x</a>\n",
    "<a>x</a",
    "<a>x</a >",
    "<a/",
    "<a",
    "<",
    "<a/><",
    "<a/>x",
    "x<a/>",
    "<a/\0>"sv,
    "<a/>\0junk"sv,
    "<a>\0</a>"sv,
    "<a></a\0>"sv,
    "",
    "\0"sv,
    " ",
    "<a></a\n",
    // declarations, processing instructions, DOCTYPE, byte order mark
    "<?xml version='1.0'?><a/>",
    "<?xml?><a/>",
    "<? x?><a/>",
    "<?x",
    "<a/><?x?>",
    "<a/><?x?",
    "<a><?p d?>t</a>",
    "\xEF\xBB\xBF<a/>",
    "\xEF\xBB\xBF",
    "\xEF\xBB\xBF<",
    "<!DOCTYPE a><a/>",
    "<!DOCTYPE a [<!ELEMENT a ANY>]><a/>",
    "<!DOCTYPE a [<!-- c -->]><a/>",
    "<!DOCTYPE a [<![IGNORE[ x ]]>]><a/>",
    "<!DOCTYPE a 'q><a/>",
    "<a><!DOCTYPE a></a>",
    "<a/><!DOCTYPE a>",
    "<!DOCTYPE",
    // comments and CDATA
    "<a/><!--c-->",
    "<a/><!--c--",
    "<a/><!--c-",
    "<a><!--c--></a>",
    "<a><!-- a - b --></a>",
    "<a><!--\r\nc--></a>",
    "<a><![CDATA[x]]></a>",
    "<a><![CDATA[x]]",
    "<a><![CDATA[]]></a>",
    "<a><![CDATA[ ]]></a>",
    "<a><![CDATA[\r\n]]></a>",
    "<a><!-x--></a>",
    "<a><![CDAT[x]]></a>",
    "<a><!X></a>",
    "<a>]]></a>",
    // tags and attributes
    "<a/><b/>",
    "<a/><!-- c --><b/>",
    "<a></b>",
    "</a>",
    "<a></a></a>",
    "<a><b></a></b>",
    "<a:b.c-d/>",
    "<1a/>",
    "<a>x<y</a>",
    "<a>x< y</a>",
    "<a b='1'/>",
    "<a b='1' c=\"2\">t</a>",
    "<a b='1'c='2'/>",
    "<a b=1/>",
    "<a b='1/>",
    "<a b ='1' />",
    "<a b= '<'/>",
    "<a b='1'/x>",
    "<a b='1' / >",
    "<a b='&amp;\r\n'/>",
    "<a b/>",
    "<a b='1'",
    "<a\n/>",
    "<a\n>t</a\n>",
    "<a b='1'/",
    "<ab></a>",
    "<a></ab>",
    "<a>\xC3\xA9</a>",
    "<\xC3\xA9/>",
    "<a\t b='1'\n/>",
    // text: entities, line ends, white space
    "<a>&amp;&lt;&gt;&quot;&apos;&#65;&#x42;&#;&#x;&bogus;&am</a>",
    "<a>&#0;after</a>",
    "<a>&#x1F600;&#1114112;</a>",
    "<a>&#12a;&#xg;&&amp</a>",
    "<a>x\r\ny\rz\r\r\n</a>",
    "<a>  </a>",
    "<a> <b/> t <c/> </a>",
    "<a>\v</a>",
    // plain elements and the ones that are not
    "<a><b>1</b><b> 2 </b><b></b><b/></a>",
    "<a><value>1</value >\n</a>",
    "<a><v>1</v\t></a>",
    "<a><v>1</w></a>",
    "<a><v>1</vv></a>",
    "<a><v>1&amp;</v></a>",
    "<a><v>1\r</v></a>",
    "<a><v x='1'>1</v></a>",
    "<a><v>1</v",
    "<a>\n<v>1</v>\n<v>2</v>\n</a>",
};

TEST(XmlReader, AcceptsAndReadsWhatTheDocumentParserDoes) {
    std::size_t accepted = 0;
    for (const std::string_view text : kTexts) {
        const std::optional<std::string> parsed = OutlineParsed(text);
        accepted += parsed ? 1 : 0;
        EXPECT_EQ(OutlineRead(text, false), parsed) << "text: " << std::string(text);
        EXPECT_EQ(OutlineRead(text, true), parsed) << "text, plain elements whole: " << std::string(text);
    }
    EXPECT_GT(accepted, kTexts.size() / 3);  // both sides of the rules are covered
    EXPECT_LT(accepted, kTexts.size() * 2 / 3);
}

// Whatever a piece boundary cuts (a name, an attribute holding '>', a comment, CDATA, a DOCTYPE,
// a plain element, a run of repeated ones, the white space after the root, a fault), a reader over
// pieces reads what the whole text reads, at the same lines.
TEST(XmlReader, ReadsInPiecesWhatItReadsWhole) {
    const std::string good =
        "\xEF\xBB\xBF<?xml version='1.0'?>\n<!DOCTYPE t [<!ENTITY x 'y'>]>\n<table a='1>2' b=\"q\">\n"
        "<!-- a comment -- with dashes -->\n<data><row><v>12</v><v> 3 </v><v>&amp;4</v></row>\n"
        "<row><v>0</v><v>0</v><v>0</v><v>0</v><v>0</v><v>0</v><v>0</v ><v>0</v></row>\n"
        "<row><![CDATA[<not a tag>]]><e/><longer_name_here>text\r\nlines</longer_name_here></row>"
        "</data>\n</table>\n   \n";
    const std::vector<std::string> texts = {good, good.substr(0, good.size() - 20), good + "<late/>",
                                            good.substr(0, 120) + std::string(1, '\0') + good.substr(120)};
    for (const std::string& text : texts) {
        const std::optional<std::string> whole = OutlineRead(text, false);
        EXPECT_EQ(whole, OutlineParsed(text));
        for (std::size_t pieceSize = 16; pieceSize <= 80; ++pieceSize) {
            EXPECT_EQ(OutlineRead(text, false, pieceSize), whole)
                << "pieces of " << pieceSize << ": " << text;
            EXPECT_EQ(OutlineRead(text, true, pieceSize), whole) << "pieces of " << pieceSize << ": " << text;
        }
    }
    EXPECT_TRUE(OutlineRead(good, true, 16));
}

TEST(XmlReader, GivesTagBoundariesAndRawValues) {
    const std::string_view text = "<r>\n<c>x &amp; y</c><e/><!--n--></r>";
    XmlReader reader(text);
    ASSERT_EQ(reader.Next(), XmlToken::StartElement);
    EXPECT_EQ(reader.Depth(), 1);
    ASSERT_EQ(reader.Next(), XmlToken::StartElement);
    EXPECT_EQ(reader.Name(), "c");
    EXPECT_EQ(reader.LineAt(reader.Position()), 2);
    const std::size_t contentBegin = reader.TagBoundary();
    ASSERT_EQ(reader.Next(), XmlToken::Text);
    EXPECT_EQ(reader.RawValue(), "x &amp; y");
    EXPECT_FALSE(reader.IsPlainValue());
    std::string value;
    reader.AppendValue(value);
    EXPECT_EQ(value, "x & y");
    ASSERT_EQ(reader.Next(), XmlToken::EndElement);
    EXPECT_EQ(text.substr(contentBegin, reader.TagBoundary() - contentBegin), "x &amp; y");

    // The content of an element read again on its own.
    XmlReader again(text, contentBegin, reader.TagBoundary());
    ASSERT_EQ(again.Next(), XmlToken::Text);
    EXPECT_EQ(again.RawValue(), "x &amp; y");
    EXPECT_EQ(again.Next(), XmlToken::End);

    ASSERT_EQ(reader.Next(), XmlToken::StartElement);
    EXPECT_EQ(reader.Name(), "e");
    const std::size_t emptyBegin = reader.TagBoundary();
    ASSERT_EQ(reader.Next(), XmlToken::EndElement);
    EXPECT_EQ(reader.TagBoundary(), emptyBegin);
    ASSERT_EQ(reader.Next(), XmlToken::Comment);
    EXPECT_EQ(reader.RawValue(), "n");
    EXPECT_EQ(reader.Next(), XmlToken::EndElement);
    EXPECT_EQ(reader.Depth(), 0);
    EXPECT_EQ(reader.Next(), XmlToken::End);
}

TEST(XmlReader, StopsAtAFaultAndSaysWhere) {
    XmlReader reader("<r>\n<a></b>\n</r>");
    XmlToken token = reader.Next();
    while (token != XmlToken::Error && token != XmlToken::End) token = reader.Next();
    ASSERT_EQ(token, XmlToken::Error);
    EXPECT_EQ(reader.LineAt(reader.Position()), 2);
    EXPECT_FALSE(reader.ErrorText().empty());
    EXPECT_EQ(reader.Next(), XmlToken::Error);
}

}  // namespace
}  // namespace engine
