#include "engine/xml/xml_reader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "engine/core/text_pieces.h"
#include "engine/xml/xml_char_classes.h"

namespace engine {
namespace {

using namespace xml_chars;

bool StartsWith(std::string_view text, std::size_t offset, std::string_view prefix) {
    return text.substr(std::min(offset, text.size())).starts_with(prefix);
}

// Appends code point `c` in UTF-8 the way XmlDocument's parser writes it, whatever its value.
void AppendCodePoint(std::uint32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(static_cast<std::uint8_t>(0xF0 | (c >> 18)));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// A character reference after "&#" at `at`: true with the code point and the offset past ';'.
// Anything else leaves the text as written, up to where it stopped being a reference.
bool CharacterReference(std::string_view text, std::size_t& at, std::uint32_t& code) {
    const bool hex = at < text.size() && text[at] == 'x';
    std::size_t next = at + (hex ? 1 : 0);
    code = 0;
    if (next >= text.size() || text[next] == ';') {
        at = next;
        return false;
    }
    for (; next < text.size(); ++next) {
        const char c = text[next];
        const auto lower = static_cast<unsigned>(static_cast<unsigned char>(c) | ' ');
        if (c >= '0' && c <= '9') {
            code = code * (hex ? 16 : 10) + static_cast<std::uint32_t>(c - '0');
        } else if (hex && lower - 'a' <= 5) {
            code = code * 16 + (lower - 'a' + 10);
        } else if (c == ';') {
            at = next + 1;
            return true;
        } else {
            break;
        }
    }
    at = next;
    return false;
}

// The named entity at `at` (just past '&'): its character, with `at` moved past ';'.
char NamedEntity(std::string_view text, std::size_t& at) {
    static constexpr std::pair<std::string_view, char> kEntities[] = {
        {"amp;", '&'}, {"apos;", '\''}, {"gt;", '>'}, {"lt;", '<'}, {"quot;", '"'}};
    for (const auto& [name, character] : kEntities) {
        if (StartsWith(text, at, name)) {
            at += name.size();
            return character;
        }
    }
    return '\0';
}

// Line ends as XML reads them: "\r\n" and a lone '\r' become '\n'.
void AppendWithLineEnds(std::string_view text, std::string& out) {
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t cr = text.find('\r', at);
        out.append(text.substr(at, cr - at));
        if (cr == std::string_view::npos) return;
        out += '\n';
        at = cr + 1 + (cr + 1 < text.size() && text[cr + 1] == '\n' ? 1 : 0);
    }
}

// Text with entities decoded: the five named ones and character references; any other '&' stays.
// A reference to character 0 ends the value, as it ends a parsed node's value.
void AppendDecodedText(std::string_view text, std::string& out) {
    const std::size_t start = out.size();
    std::string withLineEnds;
    if (text.find('\r') != std::string_view::npos) AppendWithLineEnds(text, withLineEnds);
    const std::string_view source = withLineEnds.empty() ? text : withLineEnds;
    for (std::size_t at = 0; at < source.size();) {
        const std::size_t amp = source.find('&', at);
        out.append(source.substr(at, amp - at));
        if (amp == std::string_view::npos) break;
        at = amp + 1;
        std::uint32_t code = 0;
        if (at < source.size() && source[at] == '#') {
            std::size_t next = at + 1;
            if (CharacterReference(source, next, code)) {
                AppendCodePoint(code, out);
            } else {
                out.append(source.substr(amp, next - amp));
            }
            at = next;
        } else if (const char character = NamedEntity(source, at)) {
            out += character;
        } else {
            out += '&';
        }
    }
    if (const std::size_t zero = out.find('\0', start); zero != std::string::npos) out.resize(zero);
}

// Counted in blocks of byte-wide counts, which the compiler turns into wide compares; a count
// widened to 64 bits per byte costs a reader over pieces a fifth of its time.
std::size_t CountLineBreaks(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t block = std::min<std::size_t>(text.size() - at, 255);
        std::uint8_t inBlock = 0;
        for (std::size_t i = 0; i < block; ++i)
            inBlock = static_cast<std::uint8_t>(inBlock + (text[at + i] == '\n'));
        count += inBlock;
        at += block;
    }
    return count;
}

}  // namespace

XmlReader::XmlReader(std::string_view document) : _text(document), _document(true) {
    // The parser reads up to the first NUL, and treats the very last character apart.
    _end = document.empty() ? 0 : std::min(document.find('\0'), document.size() - 1);
    _lastChar = document.empty() ? '\0' : document.back();
    if (StartsWith(document.substr(0, _end), 0, "\xEF\xBB\xBF")) _at = 3;
}

XmlReader::XmlReader(std::string_view document, std::size_t begin, std::size_t end)
    : _text(document), _end(std::min(end, document.size())), _at(begin) {}

XmlReader::XmlReader(TextPieces& pieces, std::size_t pieceSize)
    : _document(true),
      _pieces(&pieces),
      _window(std::make_unique<std::string>()),
      _pieceSize(std::max<std::size_t>(pieceSize, 16)) {
    Refill(0);
    if (StartsWith(_text.substr(0, _end), 0, "\xEF\xBB\xBF")) _at = 3;
}

XmlReader XmlReader::Part(std::size_t begin, std::size_t end) const {
    XmlReader part(_text, begin - _base, end - _base);
    part._base = _base;
    part._linesBefore = _linesBefore;
    return part;
}

void XmlReader::Restore(const Place& place) {
    _at = place.at;
    _position = place.position;
    _boundary = place.boundary;
    _token = place.token;
    _depth = place.depth;
    _closePending = place.closePending;
    _sawRoot = place.sawRoot;
    _error = "";
}

bool XmlReader::NeedsMore(XmlToken token) const {
    // A fault or the end may only be the window's end; so may a text that runs up to it. Any other
    // token ended at a character inside the window that closes it.
    return _pieces &&
           (token == XmlToken::Error || token == XmlToken::End || (token == XmlToken::Text && _at >= _end));
}

void XmlReader::Refill(std::size_t from) {
    std::string& window = *_window;
    const std::size_t mark = _keepFrom == static_cast<std::size_t>(-1) ? from
                             : _keepFrom < _base                       ? 0
                                                                       : _keepFrom - _base;
    const std::size_t keep = std::min(from, mark);
    _linesBefore += CountLineBreaks(std::string_view(window).substr(0, keep));
    window.erase(0, keep);
    _base += keep;
    _at -= keep;
    _position = _position >= keep ? _position - keep : 0;
    _boundary = _boundary >= keep ? _boundary - keep : 0;
    // A token longer than the window: read on in larger pieces, so that it is not scanned again
    // once per piece.
    if (keep == 0) _pieceSize = std::max(_pieceSize, window.size());
    const auto readPiece = [this, &window] {
        const std::size_t kept = window.size();
        window.resize(kept + _pieceSize);
        std::size_t got = 0;
        while (got < _pieceSize) {
            const std::size_t read =
                _pieces->Read(std::span<char>(window.data() + kept + got, _pieceSize - got));
            if (read == 0) break;
            got += read;
        }
        window.resize(kept + got);
        return got == _pieceSize;
    };
    bool more = readPiece();
    // The text ends for the reader at a NUL, and its very last character counts: a text with a NUL
    // (a faulty one) is read to its end.
    if (more && window.find('\0') != std::string::npos) {
        while (more) more = readPiece();
    }
    if (!more) _pieces = nullptr;
    SetWindowEnd();
}

void XmlReader::SetWindowEnd() {
    const std::string& window = *_window;
    _text = window;
    if (_pieces) {
        _end = window.size();
        _lastChar = '\0';
    } else {
        _end = window.empty() ? 0 : std::min(window.find('\0'), window.size() - 1);
        _lastChar = window.empty() ? '\0' : window.back();
    }
}

XmlToken XmlReader::Fail(std::size_t offset, const char* what) {
    _position = offset;
    _error = what;
    _at = _end;
    _depth = 0;  // the open names stay, should a reader over pieces read the token again
    return XmlToken::Error;
}

int XmlReader::LineAt(std::size_t offset) const {
    const std::size_t before = std::min(offset >= _base ? offset - _base : 0, _text.size());
    return 1 + static_cast<int>(_linesBefore + CountLineBreaks(_text.substr(0, before)));
}

bool XmlReader::IsPlainValue() const {
    return _value.find('\r') == std::string_view::npos &&
           (_token == XmlToken::CData || _value.find('&') == std::string_view::npos);
}

void XmlReader::AppendValue(std::string& out) const {
    if (_token == XmlToken::CData || _token == XmlToken::Comment) {
        AppendWithLineEnds(_value, out);
    } else {
        AppendDecodedText(_value, out);
    }
}

XmlToken XmlReader::AtEnd() {
    if (!_document) return XmlToken::End;
    if (_depth > 0) return Fail(_end, "an element is not closed");
    if (_lastChar == '<') return Fail(_end, "a '<' at the end");
    if (!_sawRoot) return Fail(_end, "no document element");
    return XmlToken::End;
}

XmlToken XmlReader::Next() {
    for (;;) {
        const Place place = Save();
        const XmlToken token = Read();
        if (!NeedsMore(token)) return _token = token;
        Restore(place);
        Refill(place.at);
    }
}

void XmlReader::PushOpen(std::string_view name) {
    _open.push_back(_openNames.size());
    _openNames += name;
}

void XmlReader::PopOpen() {
    _openNames.resize(_open.back());
    _open.pop_back();
}

XmlToken XmlReader::Read() {
    if (_token == XmlToken::Error) return XmlToken::Error;  // a fault ends the reading
    if (_closePending) {
        _closePending = false;  // the content is empty: the boundary stays where it begins
        --_depth;
        PopOpen();
        return XmlToken::EndElement;
    }
    while (_at < _end) {
        if (_text[_at] == '<') {
            ++_at;
            const XmlToken token = Tag();
            if (token != XmlToken::End) return token;  // End here: a tag that yields nothing
            continue;
        }
        const std::size_t mark = _at;
        while (_at < _end && Is(_text[_at], kSpace)) ++_at;
        if (_at >= _end || _text[_at] == '<') continue;  // white space only: no node
        // Data values are mostly a few characters: a plain loop beats a call to memchr.
        while (_at < _end && _text[_at] != '<') ++_at;
        if (_document && _depth == 0) continue;  // text outside the document element is ignored
        _position = mark;
        _value = _text.substr(mark, _at - mark);
        return XmlToken::Text;
    }
    return AtEnd();
}

// After '<'. End means the tag was skipped (a processing instruction, a DOCTYPE).
XmlToken XmlReader::Tag() {
    const char c = At(_at);
    if (Is(c, kNameStart)) return StartTag();
    if (c == '/') return EndTag();
    if (c == '?') return SkipQuestion() ? XmlToken::End : Fail(_at, "bad processing instruction");
    if (c == '!') return Exclamation();
    return Fail(_at, "unrecognised tag");
}

XmlToken XmlReader::StartTag() {
    const std::size_t nameBegin = _at;
    while (_at < _end && Is(_text[_at], kName)) ++_at;
    if (_document && _depth == 0) {
        if (_sawRoot) return Fail(nameBegin, "more than one document element");
        _sawRoot = true;
    }
    _name = _text.substr(nameBegin, _at - nameBegin);
    _position = nameBegin;
    const char after = At(_at++);
    bool selfClosing = false;
    if (after == '>') {
    } else if (Is(after, kSpace)) {
        const TagEnd end = SkipAttributes();
        if (end == TagEnd::Bad) return Fail(_at, "bad attribute or start tag");
        selfClosing = end == TagEnd::SelfClosing;
    } else if (after == '/' && EndsWith(_at, '>')) {
        selfClosing = true;
        _at += At(_at) == '>' ? 1 : 0;
    } else {
        return Fail(_at - 1, "bad start tag");
    }
    _boundary = _at;
    ++_depth;
    PushOpen(_name);
    _closePending = selfClosing;
    return XmlToken::StartElement;
}

// After the name and a space: how the tag ends, with `_at` past it.
XmlReader::TagEnd XmlReader::SkipAttributes() {
    for (;;) {
        while (Is(At(_at), kSpace)) ++_at;
        const char c = At(_at);
        if (Is(c, kNameStart)) {
            while (Is(At(_at), kName)) ++_at;
            char next = At(_at++);
            if (Is(next, kSpace)) {
                while (Is(At(_at), kSpace)) ++_at;
                next = At(_at++);
            }
            if (next != '=') return TagEnd::Bad;
            while (Is(At(_at), kSpace)) ++_at;
            const char quote = At(_at);
            if (quote != '"' && quote != '\'') return TagEnd::Bad;
            const std::size_t close = _text.substr(0, _end).find(quote, _at + 1);
            if (close == std::string_view::npos) return TagEnd::Bad;
            _at = close + 1;
            if (Is(At(_at), kNameStart)) return TagEnd::Bad;
        } else if (c == '/') {
            ++_at;
            if (At(_at) == '>') {
                ++_at;
                return TagEnd::SelfClosing;
            }
            // "<a b='1'/" with the text's last character '>'.
            return _at >= _end && _lastChar == '>' ? TagEnd::SelfClosing : TagEnd::Bad;
        } else if (c == '>') {
            ++_at;
            return TagEnd::Open;
        } else {
            // An element left open at the text's end can never close: a fault either way.
            return TagEnd::Bad;
        }
    }
}

XmlToken XmlReader::EndTag() {
    const std::size_t tagBegin = _at - 1;
    ++_at;
    if (_open.empty()) return Fail(_at, "end tag without a start tag");
    const std::string_view expected = std::string_view(_openNames).substr(_open.back());
    const std::size_t nameBegin = _at;
    for (const char c : expected) {
        if (At(_at) != c) return Fail(nameBegin, "start-end tags mismatch");
        ++_at;
    }
    if (Is(At(_at), kName)) return Fail(nameBegin, "start-end tags mismatch");
    while (Is(At(_at), kSpace)) ++_at;
    if (_at >= _end) {
        if (_lastChar != '>') return Fail(_at, "bad end tag");
    } else if (_text[_at] != '>') {
        return Fail(_at, "bad end tag");
    } else {
        ++_at;
    }
    _name = _text.substr(nameBegin, expected.size());
    PopOpen();
    --_depth;
    _position = nameBegin;
    _boundary = tagBegin;
    return XmlToken::EndElement;
}

// After "<?": true with `_at` past "?>".
bool XmlReader::SkipQuestion() {
    ++_at;
    if (!Is(At(_at), kNameStart)) return false;
    while (Is(At(_at), kName)) ++_at;
    if (_at >= _end) return false;
    while (_at < _end && !(_text[_at] == '?' && EndsWith(_at + 1, '>'))) ++_at;
    if (_at >= _end) return false;
    _at += At(_at + 1) == '>' ? 2 : 1;
    return true;
}

// After "<!": a comment, CDATA or a DOCTYPE.
XmlToken XmlReader::Exclamation() {
    ++_at;
    if (StartsWith(_text.substr(0, _end), _at, "--")) {
        _at += 2;
        return Section('-', XmlToken::Comment, "bad comment");
    }
    if (StartsWith(_text.substr(0, _end), _at, "[CDATA[")) {
        _at += 7;
        return Section(']', XmlToken::CData, "bad CDATA section");
    }
    if (StartsWith(_text.substr(0, _end), _at, "DOCTYP") && EndsWith(_at + 6, 'E')) {
        if (_depth > 0 || !_document) return Fail(_at, "DOCTYPE inside an element");
        return SkipDoctype() ? XmlToken::End : Fail(_at, "bad DOCTYPE");
    }
    return Fail(_at, "unrecognised tag");
}

// A comment or CDATA value from `_at` to its close, `twice` twice and '>' ("-->", "]]>").
XmlToken XmlReader::Section(char twice, XmlToken token, const char* unclosed) {
    const std::size_t begin = _at;
    for (;; ++_at) {
        if (_at >= _end) return Fail(begin, unclosed);
        if (_text[_at] == twice && At(_at + 1) == twice && EndsWith(_at + 2, '>')) break;
    }
    _value = _text.substr(begin, _at - begin);
    _position = begin;
    _at += At(_at + 2) == '>' ? 3 : 2;
    return token;
}

// At "DOCTYPE": true with `_at` past its closing '>'.
bool XmlReader::SkipDoctype() {
    std::size_t depth = 0;
    while (_at < _end) {
        const char c = _text[_at];
        if (c == '<' && At(_at + 1) == '!' && At(_at + 2) != '-') {
            if (At(_at + 2) == '[') {
                if (!SkipDoctypeIgnore()) return false;
            } else {
                _at += 2;
                ++depth;
            }
        } else if (c == '<' || c == '"' || c == '\'') {
            if (!SkipDoctypePrimitive()) return false;
        } else if (c == '>') {
            if (depth == 0) {
                ++_at;
                return true;
            }
            --depth;
            ++_at;
        } else {
            ++_at;
        }
    }
    return depth == 0 && _lastChar == '>';
}

bool XmlReader::SkipDoctypePrimitive() {
    const std::string_view text = _text.substr(0, _end);
    const auto skipPast = [&](std::size_t from, std::string_view close) {
        const std::size_t found = text.find(close, from);
        if (found == std::string_view::npos) return false;
        _at = found + close.size();
        return true;
    };
    const char c = text[_at];
    if (c == '"' || c == '\'') return skipPast(_at + 1, std::string_view(&text[_at], 1));
    if (StartsWith(text, _at, "<?")) return skipPast(_at + 2, "?>");
    if (StartsWith(text, _at, "<!--")) return skipPast(_at + 4, "-->");
    return false;
}

bool XmlReader::SkipDoctypeIgnore() {
    _at += 3;
    std::size_t depth = 0;
    while (_at < _end) {
        if (StartsWith(_text.substr(0, _end), _at, "<![")) {
            _at += 3;
            ++depth;
        } else if (StartsWith(_text.substr(0, _end), _at, "]]>")) {
            _at += 3;
            if (depth == 0) return true;
            --depth;
        } else {
            ++_at;
        }
    }
    return false;
}

}  // namespace engine
