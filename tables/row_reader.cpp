/*
 * Walks a table's rows and cells forward over one XmlReader. NextRow finishes the current row and
 * steps to the next; OpenCell finds a cell by name, noting where each cell it meets lies, so that
 * one asked for out of order can be read again from the kept window. CellText, or NextMarkedEntry
 * with MarkedEntryText, then reads the open cell. That cell is either a span in _plainCell or a
 * reader in _cell: _rows itself on a first pass, _again on a repeat.
 */
#include "tables/row_reader.h"

#include <utility>

namespace Framework::Table {

using engine::XmlToken;

// With the reader at depth 1, _rowDepth is 2: a cell's start tag then shows depth 3, its end tag 2
// and the row's end tag 1, because an end tag reports the depth after leaving its element. The
// depth tests below rest on this.
RowReader::RowReader(engine::XmlReader& reader) : _rows(reader), _rowDepth(reader.Depth() + 1) {}

XmlToken RowReader::NextRowToken() {
    // The token NextRow peeked at is handed out once before the reader moves again.
    if (_lookahead) {
        _lookahead = false;
        return _rows.Current();
    }
    return _rows.Next();
}

void RowReader::SkipRestOfRow() {
    while (_rowOpen) {
        const XmlToken token = NextRowToken();
        if (EndsRows(token) || (token == XmlToken::EndElement && _rows.Depth() < _rowDepth)) _rowOpen = false;
    }
}

bool RowReader::NextRow() {
    SkipRestOfRow();
    _cell = nullptr;
    _plainCell.reset();
    _passed.clear();
    const XmlToken token = NextRowToken();
    if (EndsRows(token)) return false;
    _rowKind = token;
    _rowPosition = _rows.Position();
    _rows.KeepFrom(_rowPosition);  // passed cells are read again from the window, and lines counted
    _rowHasChildren = false;
    if (token == XmlToken::StartElement) {
        // One token is read ahead to tell an empty row from one with content. With content,
        // _lookahead keeps that token so the first cell is not lost; for an empty row the end tag
        // is already consumed, so _rowOpen stays false and nothing is left to skip.
        const XmlToken first = _rows.Next();
        _rowHasChildren = !(first == XmlToken::EndElement && _rows.Depth() < _rowDepth);
        _rowOpen = _rowHasChildren;
        _lookahead = _rowHasChildren;
    }
    return true;
}

void RowReader::SkipPassedCell() {
    for (XmlToken token = _rows.Next(); !EndsRows(token); token = _rows.Next()) {
        if (token == XmlToken::EndElement && _rows.Depth() <= _rowDepth) {
            _passed.back().end = _rows.TagBoundary();
            return;
        }
    }
}

std::optional<std::size_t> RowReader::OpenCell(std::string_view name) {
    _cell = nullptr;
    _plainCell.reset();
    // Cells already met are searched first and in file order, so of two with the same name the
    // earlier one is found.
    for (const PassedCell& cell : _passed) {
        if (cell.nameLength == name.size() &&
            _rows.View(cell.position, cell.position + cell.nameLength) == name) {
            _again.emplace(_rows.Part(cell.begin, cell.end));
            _cell = &*_again;
            return cell.position;
        }
    }
    while (_rowOpen) {
        // A cell of plain text ("<ID>12</ID>", the usual kind) is read whole.
        if (!_lookahead && _rows.NextPlainElement()) {
            // Position is that of the name, not of the "<". If "<ID>12</ID>" starts at 100,
            // position is 101, begin 104 and end 106.
            const std::size_t position = _rows.Position();
            const std::size_t begin = position + _rows.Name().size() + 1;  // past "name>"
            const std::size_t end = begin + _rows.RawValue().size();
            _passed.push_back({position, _rows.Name().size(), begin, end});
            if (_rows.Name() == name) {
                _plainCell.emplace(begin, end);
                return position;
            }
            continue;
        }
        const XmlToken token = NextRowToken();
        if (EndsRows(token) || (token == XmlToken::EndElement && _rows.Depth() < _rowDepth)) {
            _rowOpen = false;
            break;
        }
        // Only direct children of the row count as cells; text and comments between them are
        // passed over.
        if (token != XmlToken::StartElement || _rows.Depth() != _rowDepth + 1) continue;
        // The end is still unknown and stored as 0; SkipPassedCell or NextInCell fills it in at
        // the cell's end tag.
        _passed.push_back({_rows.Position(), _rows.Name().size(), _rows.TagBoundary(), 0});
        if (_rows.Name() == name) {
            _cell = &_rows;
            return _rows.Position();
        }
        SkipPassedCell();
    }
    return std::nullopt;
}

XmlToken RowReader::NextInCell() {
    if (!_cell) return XmlToken::End;
    const XmlToken token = _cell->Next();
    // The shared reader would run on into the next cell, so the cell's end tag is turned into End
    // here. A repeat reader covers just the cell's content and ends by itself.
    if (_cell == &_rows) {
        if (token == XmlToken::EndElement && _rows.Depth() <= _rowDepth) {
            _passed.back().end = _rows.TagBoundary();
            _cell = nullptr;
            return XmlToken::End;
        }
        if (EndsRows(token)) {
            _rowOpen = false;
            _cell = nullptr;
            return XmlToken::End;
        }
    } else if (token == XmlToken::End) {
        _cell = nullptr;
    }
    return token;
}

std::string_view RowReader::TextUntil(int depth, std::string& scratch) {
    // A single plain text is handed out from the window, which moves as the reader reads on: it
    // is kept as its place in the file, and looked up at the end.
    std::size_t plainBegin = 0;
    std::size_t plainEnd = 0;
    bool inScratch = false;
    for (XmlToken token = NextInCell(); token != XmlToken::End; token = NextInCell()) {
        engine::XmlReader& reader = *_cell;
        // CellText passes a depth of -1 to read to the end of the cell, while MarkedEntryText
        // passes the depth its entry's end tag will report.
        if (token == XmlToken::EndElement && reader.Depth() == depth) break;
        if (token != XmlToken::Text && token != XmlToken::CData) continue;
        if (!inScratch && plainBegin == plainEnd && reader.IsPlainValue()) {
            plainBegin = reader.Position();
            plainEnd = plainBegin + reader.RawValue().size();
            if (plainBegin != plainEnd) continue;
        }
        // A further piece ends the shortcut: for "ab" followed by "cd", "ab" is copied out of the
        // window first and "cd" appended, giving "abcd".
        if (!inScratch) {
            scratch.assign(plainBegin == plainEnd ? std::string_view() : _rows.View(plainBegin, plainEnd));
            inScratch = true;
        }
        reader.AppendValue(scratch);
    }
    if (inScratch) return scratch;
    return plainBegin == plainEnd ? std::string_view() : _rows.View(plainBegin, plainEnd);
}

std::string_view RowReader::CellText(std::string& scratch) {
    // Taking the span also clears it, so a second call without a new OpenCell returns empty text.
    if (const auto plain = std::exchange(_plainCell, std::nullopt)) {
        return plain->first == plain->second ? std::string_view() : _rows.View(plain->first, plain->second);
    }
    return TextUntil(-1, scratch);
}

void RowReader::ReadPlainCellByEntries() {
    // Needs a plain cell to be open, as _plainCell is read unchecked. The span becomes a reader of
    // its own, so NextMarkedEntry can walk it like any other cell.
    _again.emplace(_rows.Part(_plainCell->first, _plainCell->second));
    _cell = &*_again;
    _plainCell.reset();
}

bool RowReader::NextMarkedEntry(Entry& entry) {
    const XmlToken token = NextInCell();
    if (token == XmlToken::End) return false;
    entry =
        Entry{token, token == XmlToken::StartElement ? _cell->Name() : std::string_view(), _cell->Position()};
    return true;
}

std::string_view RowReader::MarkedEntryText(std::string& scratch) {
    // Meant to follow a NextMarkedEntry that gave a start tag: the depth is taken from where the
    // reader stands now, and the text runs to the matching end tag. Once the cell has ended, _cell
    // is null and the text is empty.
    return _cell ? TextUntil(_cell->Depth() - 1, scratch) : std::string_view();
}

}  // namespace Framework::Table
