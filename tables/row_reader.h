// RowReader: the rows of a table file's "data" element, read front to back by the file's own pull
// reader, one row at a time, and the cells of the current row as its row type asks for them.
// Nothing of a row is kept once the next one is read, so reading costs the same small memory for
// any number of rows. The reader's window keeps the current row's text from its start.
//
// A row's cells are looked up by name, first match in file order. Cells read in file order (the
// usual case) are read straight from the file as the reader passes them; the reader notes where
// the cells it passed lie, so a cell asked for after a later one is read again from its place.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/xml/xml_reader.h"

namespace Framework::Table {

class RowReader {
public:
    // Reads on from `reader`, which has just read the start of "data" and must outlive this; it
    // stops at the element's end (read) or at a fault.
    explicit RowReader(engine::XmlReader& reader);
    RowReader(const RowReader&) = delete;
    RowReader& operator=(const RowReader&) = delete;
    ~RowReader() { _rows.KeepFrom(static_cast<std::size_t>(-1)); }

    // Moves to the next child node of "data": a row, or a comment or text (a fault for the caller).
    bool NextRow();
    // StartElement for a row; Text, CData or Comment for the faults.
    engine::XmlToken RowKind() const { return _rowKind; }
    std::size_t RowPosition() const { return _rowPosition; }
    // Whether the row has child nodes of any kind.
    bool RowHasChildren() const { return _rowHasChildren; }

    // Opens the first cell of the current row named `name` and returns where it begins; none when
    // the row has no such cell. An open cell is read with one of the two below before the next.
    std::optional<std::size_t> OpenCell(std::string_view name);
    // All the text in the open cell joined (entities decoded), untrimmed. The view lives until the
    // next call; it points into the file when the cell holds a single plain text.
    std::string_view CellText(std::string& scratch);

    // A child node of the open cell: an entry of an array cell.
    struct Entry {
        engine::XmlToken kind;  // StartElement, Text, CData or Comment
        std::string_view name;  // of an element
        std::size_t position;
    };
    // The next child node of the open cell; false past the last. After an element entry, read its
    // text with EntryText before the next (untrimmed; white space only may read as itself or as
    // nothing).
    bool NextEntry(Entry& entry) {
        if (_plainCell) ReadPlainCellByEntries();
        _plainEntry = _cell && _cell->NextPlainElement();
        if (!_plainEntry) return NextMarkedEntry(entry);
        entry = Entry{engine::XmlToken::StartElement, _cell->Name(), _cell->Position()};
        return true;
    }
    std::string_view EntryText(std::string& scratch) {
        return _plainEntry ? _cell->RawValue() : MarkedEntryText(scratch);
    }
    // After an entry read whole: passes up to `most` entries just after it that are the very same
    // bytes, for the caller to take as copies of it; how many it passed.
    std::size_t PassRepeatsOfEntry(std::size_t most) { return _plainEntry ? _cell->PassRepeats(most) : 0; }

    // 1-based line of an offset into the file, for messages.
    int LineAt(std::size_t offset) const { return _rows.LineAt(offset); }

private:
    struct PassedCell {
        std::size_t position;  // of the name, which is `nameLength` long
        std::size_t nameLength;
        std::size_t begin;
        std::size_t end;
    };

    // Opens the cell read whole for its entries.
    void ReadPlainCellByEntries();
    // Entries other than a plain element ("<value>1</value>"), token by token.
    bool NextMarkedEntry(Entry& entry);
    std::string_view MarkedEntryText(std::string& scratch);
    engine::XmlToken NextRowToken();
    // Whether `token` of the rows' reader ends the rows: the end of "data", a fault or the end.
    bool EndsRows(engine::XmlToken token) const {
        return token == engine::XmlToken::End || token == engine::XmlToken::Error ||
               (token == engine::XmlToken::EndElement && _rows.Depth() < _rowDepth - 1);
    }
    // The next token inside the open cell; End past its last.
    engine::XmlToken NextInCell();
    // Text of the open cell's content until the end of the element open at depth `depth` + 1
    // (or the cell's end).
    std::string_view TextUntil(int depth, std::string& scratch);
    void SkipPassedCell();
    void SkipRestOfRow();

    engine::XmlReader& _rows;
    int _rowDepth;            // the depth of the rows' tags in `_rows`; cells are one deeper
    bool _lookahead = false;  // `_rows` holds a row's first child token, not yet handed on
    bool _rowOpen = false;    // the current row's end tag is not read yet
    engine::XmlToken _rowKind = engine::XmlToken::End;
    std::size_t _rowPosition = 0;
    bool _rowHasChildren = false;
    std::vector<PassedCell> _passed;          // the current row's cells before the reader's place
    std::optional<engine::XmlReader> _again;  // reads a passed cell again
    engine::XmlReader* _cell = nullptr;       // the reader of the open cell
    // The open cell when it was read whole: where its text lies (no reader needed for its text).
    std::optional<std::pair<std::size_t, std::size_t>> _plainCell;
    bool _plainEntry = false;  // the last entry was read whole: its text is raw
};

}  // namespace Framework::Table
