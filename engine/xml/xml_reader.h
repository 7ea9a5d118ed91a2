// A pull reader over XML text: tags, text and comments one token at a time, with no tree (it
// allocates only the names of the open elements, and over pieces its window). For large data files
// read once, front to back, where a parse tree would cost ten times the file.
//
// A whole-document reader accepts exactly the texts XmlDocument::Parse accepts (by the same rules:
// UTF-8, a byte order mark skipped, the XML declaration, processing instructions and DOCTYPE
// skipped, one document element, text outside it ignored) and yields the same nodes: white-space-
// only text yields nothing, CDATA is a token of its own, comments are tokens. On a fault it stops
// at an Error token; XmlDocument::Parse of the same text gives the full message.
//
// Views returned point into the text, which must outlive the reader (or into the window of a
// reader over pieces). Values are raw: AppendValue
// decodes entities and line ends as XmlNode::Value does.
//
// A reader over TextPieces holds only a window of the text, refilled as it reads on; offsets are
// the whole text's all the same. A token that runs past the window is read again once the window
// holds more, so the tokens are those of the whole text, and its views live until the next token.
// KeepFrom holds text in the window for Part, View and LineAt.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/xml/xml_char_classes.h"

namespace engine {

class TextPieces;

enum class XmlToken { StartElement, EndElement, Text, CData, Comment, End, Error };

class XmlReader {
public:
    // Reads a whole document.
    explicit XmlReader(std::string_view document);
    // Reads again the content of one element of a document a whole-document reader has read
    // without error: from `begin` (just past its start tag) to `end` (its end tag's '<'). Offsets
    // stay those of the document; the range ends with End.
    XmlReader(std::string_view document, std::size_t begin, std::size_t end);
    // Reads a whole document from `pieces`, which must outlive the reader, `pieceSize` bytes at a time.
    static constexpr std::size_t kPieceSize = 64 * 1024;
    explicit XmlReader(TextPieces& pieces, std::size_t pieceSize = kPieceSize);

    // Keeps the text from `offset` on (none: npos) readable until moved on; a later offset lets
    // the window drop what lies before it.
    void KeepFrom(std::size_t offset) { _keepFrom = offset; }
    // The text from `begin` to `end`, which must lie after the KeepFrom mark and before ReadOffset.
    std::string_view View(std::size_t begin, std::size_t end) const {
        return _text.substr(begin - _base, end - begin);
    }
    // A content reader over [begin, end) of the text read so far (as the three-argument
    // constructor's), valid until this reader reads on.
    XmlReader Part(std::size_t begin, std::size_t end) const;

    XmlToken Next();
    // When the next node is an element holding nothing but plain text ("<value>12</value>": no
    // markup, entity or '\r' inside), reads it whole, as Next would in its three tokens: true with
    // Name() and Position() of the element and RawValue() the text between its tags (white space
    // included), and the reader past its end tag. Otherwise false, with nothing read. The fast way
    // through the long arrays of data files.
    bool NextPlainElement();
    // After NextPlainElement: passes up to `most` elements that follow at once with the very same
    // bytes, each as NextPlainElement would read it (the reader then stands as after the last);
    // how many it passed. The long runs of equal entries in data arrays.
    std::size_t PassRepeats(std::size_t most);
    // The last token Next returned.
    XmlToken Current() const { return _token; }

    // Elements open after the last token: a StartElement counts itself, an EndElement does not.
    int Depth() const { return _depth; }
    // The element's name (StartElement, EndElement).
    std::string_view Name() const { return _name; }
    // Where the token's node begins, as XmlNode::Line counts it: an element's name, or the first
    // character of a text, CDATA or comment value. For Error, where the fault was found.
    std::size_t Position() const { return _base + _position; }
    // StartElement: the offset just past the start tag, where the content begins (for "<a/>" the
    // matching EndElement follows at once). EndElement: the offset of the end tag's '<' (or the
    // content's end for "<a/>").
    std::size_t TagBoundary() const { return _base + _boundary; }
    // The offset just past the last token read.
    std::size_t ReadOffset() const { return _base + _at; }
    // The raw value of a Text, CData or Comment token.
    std::string_view RawValue() const { return _value; }
    // True when the raw value of a Text or CData token is also its decoded value.
    bool IsPlainValue() const;
    // Appends the decoded value of a Text token (entities, line ends) or of a CData or Comment
    // token (line ends).
    void AppendValue(std::string& out) const;
    // For Error: what is wrong.
    std::string_view ErrorText() const { return _error; }

    // 1-based line of an offset into the document (for a reader over pieces, one after the
    // KeepFrom mark). Counts line breaks, so it is for messages only.
    int LineAt(std::size_t offset) const;

private:
    char At(std::size_t offset) const { return offset < _end ? _text[offset] : '\0'; }
    // pugixml's rule for the very last character: a check for `c` at the end of the text holds when
    // the text's last character is `c`.
    bool EndsWith(std::size_t offset, char c) const {
        return At(offset) == c || (offset >= _end && _lastChar == c);
    }
    enum class TagEnd { Open, SelfClosing, Bad };

    struct Place {
        std::size_t at, position, boundary;
        XmlToken token;
        int depth;
        bool closePending, sawRoot;
    };
    Place Save() const { return {_at, _position, _boundary, _token, _depth, _closePending, _sawRoot}; }
    void Restore(const Place& place);
    // Whether the token just read might read otherwise with more of the text in the window.
    bool NeedsMore(XmlToken token) const;
    // Drops the window's text before `from` (or the KeepFrom mark) and reads on; sets _end, _lastChar.
    void Refill(std::size_t from);
    void SetWindowEnd();
    void PushOpen(std::string_view name);
    void PopOpen();
    XmlToken Read();
    XmlToken Fail(std::size_t offset, const char* what);
    XmlToken AtEnd();
    XmlToken Tag();
    XmlToken StartTag();
    XmlToken EndTag();
    XmlToken Exclamation();
    XmlToken Section(char twice, XmlToken token, const char* unclosed);
    TagEnd SkipAttributes();
    bool SkipQuestion();
    bool SkipDoctype();
    bool SkipDoctypePrimitive();
    bool SkipDoctypeIgnore();

    std::string_view _text;
    std::size_t _end = 0;    // the first offset not read: the text's end, its last character or a NUL
    char _lastChar = '\0';   // the whole-document reader's last character, else none
    bool _document = false;  // a whole document: the document checks apply
    std::size_t _at = 0;
    XmlToken _token = XmlToken::End;
    int _depth = 0;
    bool _closePending = false;  // "<a/>" yielded its StartElement; its EndElement comes next
    bool _sawRoot = false;
    std::string_view _name;
    std::string_view _value;
    std::size_t _position = 0;
    std::size_t _boundary = 0;
    const char* _error = "";
    // The open elements' names, for the end-tag checks: copies, since a window moves on.
    std::string _openNames;
    std::vector<std::size_t> _open;  // where each name begins in _openNames

    TextPieces* _pieces = nullptr;  // a reader over pieces, until the last is read
    // Its text read and kept, on the heap so that views survive a move of the reader.
    std::unique_ptr<std::string> _window;
    std::size_t _pieceSize = 0;
    std::size_t _base = 0;         // the offset in the whole text of _text's first character
    std::size_t _linesBefore = 0;  // line breaks before _base
    std::size_t _keepFrom = static_cast<std::size_t>(-1);
    struct PlainElement {
        std::size_t at = 0;  // of its '<' in the whole text
        std::size_t length = 0, nameLength = 0, valueLength = 0;
    };
    PlainElement _repeat;  // the last plain element read, for NextPlainElement
};

// Inline: it runs once for each entry of the long data arrays, and inlined into their loops it costs
// a third less.
inline bool XmlReader::NextPlainElement() {
    using xml_chars::Is;
    using xml_chars::kName;
    using xml_chars::kNameStart;
    using xml_chars::kPlainStop;
    using xml_chars::kSpace;
    // The document element is left to Next, which keeps the document checks.
    if (_closePending || (_document && _depth == 0)) return false;
    const char* const text = _text.data();
    std::size_t at = _at;
    // The entries of an array repeat one element ("<value>0</value>") over and over: the same bytes
    // as the last plain element read the same.
    if (_repeat.length != 0 && _repeat.at >= _base && at + _repeat.length <= _end &&
        xml_chars::SameBytes(text + at, text + (_repeat.at - _base), _repeat.length)) {
        _repeat.at = _base + at;
        _position = at + 1;
        _name = std::string_view(text + at + 1, _repeat.nameLength);
        _value = std::string_view(text + at + _repeat.nameLength + 2, _repeat.valueLength);
        _at = at + _repeat.length;
        _token = XmlToken::EndElement;
        return true;
    }
    while (at < _end && Is(text[at], kSpace)) ++at;
    if (at + 1 >= _end || text[at] != '<' || !Is(text[at + 1], kNameStart)) return false;
    const std::size_t nameBegin = at + 1;
    at = nameBegin + 1;
    while (at < _end && Is(text[at], kName)) ++at;
    if (at >= _end || text[at] != '>') return false;
    const std::size_t nameEnd = at;
    const std::size_t valueBegin = ++at;
    while (at < _end && !Is(text[at], kPlainStop)) ++at;
    const std::size_t valueEnd = at;
    const std::size_t length = nameEnd - nameBegin;
    // "</name>", with the closing '>' inside the text read (the text's last character is not).
    if (at + length + 2 >= _end || text[at] != '<' || text[at + 1] != '/') return false;
    at += 2;
    for (std::size_t i = 0; i < length; ++i, ++at) {
        if (text[at] != text[nameBegin + i]) return false;
    }
    while (at < _end && Is(text[at], kSpace)) ++at;
    if (at >= _end || text[at] != '>') return false;
    _at = at + 1;
    _repeat = {_base + nameBegin - 1, _at - (nameBegin - 1), length, valueEnd - valueBegin};
    _name = std::string_view(text + nameBegin, length);
    _position = nameBegin;
    _value = std::string_view(text + valueBegin, valueEnd - valueBegin);
    _token = XmlToken::EndElement;
    return true;
}

inline std::size_t XmlReader::PassRepeats(std::size_t most) {
    if (_repeat.length == 0 || _repeat.at < _base || _token != XmlToken::EndElement) return 0;
    const char* const text = _text.data();
    const char* const last = text + (_repeat.at - _base);
    if (last + _repeat.length != text + _at) return 0;  // not just after the element read last
    std::size_t at = _at;
    std::size_t passed = 0;
    while (passed < most && at + _repeat.length <= _end &&
           xml_chars::SameBytes(text + at, last, _repeat.length)) {
        at += _repeat.length;
        ++passed;
    }
    if (passed == 0) return 0;
    const std::size_t lastAt = at - _repeat.length;
    _repeat.at = _base + lastAt;
    _position = lastAt + 1;
    _name = std::string_view(text + lastAt + 1, _repeat.nameLength);
    _value = std::string_view(text + lastAt + _repeat.nameLength + 2, _repeat.valueLength);
    _at = at;
    return passed;
}

}  // namespace engine
