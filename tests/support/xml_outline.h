// One line per node of a document's element tree, with its line number, written from a parsed
// XmlDocument or from an XmlReader's tokens, so that the two readers can be compared:
//   "<3:name" an element, ">name" its end, "T4:text" text or CDATA, "C5:text" a comment.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/text_pieces.h"
#include "engine/xml/xml_document.h"
#include "engine/xml/xml_reader.h"

namespace testing_support {

inline void OutlineLine(std::string& out, std::string_view kind, int line, std::string_view value) {
    out.append(kind).append(line > 0 ? std::to_string(line) : std::string()).append(":").append(value);
    out += '\n';
}

// Walks without recursion: fuzzed documents nest deeper than the stack allows.
inline std::string OutlineOf(const engine::XmlDocument& document) {
    std::string out;
    const engine::XmlNode root = document.Root();
    for (engine::XmlNode node = root; node;) {
        if (node.IsElement()) {
            OutlineLine(out, "<", node.Line(), node.Name());
            if (engine::XmlNode child = node.FirstChild()) {
                node = child;
                continue;
            }
            OutlineLine(out, ">", 0, node.Name());
        } else {
            OutlineLine(out, node.Kind() == engine::XmlNodeKind::Comment ? "C" : "T", node.Line(),
                        node.Value());
        }
        while (node != root && !node.NextSibling()) {
            node = node.Parent();
            OutlineLine(out, ">", 0, node.Name());
        }
        if (node == root) break;
        node = node.NextSibling();
    }
    return out;
}

// None when the reader stops at a fault. With `plainElements` the reader takes every element it
// can in one step (XmlReader::NextPlainElement). With a `pieceSize` the reader holds only a window
// of the text, refilled that many bytes at a time.
inline std::optional<std::string> OutlineRead(std::string_view text, bool plainElements,
                                              std::size_t pieceSize = 0) {
    engine::StringTextPieces pieces(text);
    engine::XmlReader reader = pieceSize > 0 ? engine::XmlReader(pieces, pieceSize) : engine::XmlReader(text);
    std::string out;
    std::string value;
    const auto hasText = [](std::string_view raw) {
        return raw.find_first_not_of(" \t\n\r") != std::string_view::npos;
    };
    for (;;) {
        if (plainElements && reader.NextPlainElement()) {
            OutlineLine(out, "<", reader.LineAt(reader.Position()), reader.Name());
            const std::string_view raw = reader.RawValue();
            // The value begins just past "name>".
            if (hasText(raw))
                OutlineLine(out, "T", reader.LineAt(reader.Position() + reader.Name().size() + 1), raw);
            OutlineLine(out, ">", 0, reader.Name());
            continue;
        }
        const engine::XmlToken token = reader.Next();
        if (token == engine::XmlToken::End) return out;
        if (token == engine::XmlToken::Error) return std::nullopt;
        if (reader.Depth() == 0 && token != engine::XmlToken::EndElement) continue;  // outside the root
        const int line = reader.LineAt(reader.Position());
        switch (token) {
            case engine::XmlToken::StartElement:
                OutlineLine(out, "<", line, reader.Name());
                break;
            case engine::XmlToken::EndElement:
                OutlineLine(out, ">", 0, reader.Name());
                break;
            default:
                value.clear();
                reader.AppendValue(value);
                OutlineLine(out, token == engine::XmlToken::Comment ? "C" : "T", line, value);
                break;
        }
    }
}

// The outline of the parsed document, or none when it does not parse.
inline std::optional<std::string> OutlineParsed(std::string_view text) {
    auto parsed = engine::XmlDocument::Parse(text, "outline.xml");
    if (!parsed) return std::nullopt;
    return OutlineOf(parsed.Value());
}

}  // namespace testing_support
