#include "tables/row_reader.h"

#include "tables/table_file.h"

namespace Framework::Table {

using engine::XmlToken;

namespace {
// Depths in the rows' reader after a token: a row's tags are at 1, a cell's at 2.
constexpr int kRowDepth = 1;
constexpr int kCellDepth = 2;
}  // namespace

RowReader::RowReader(const TableFile& file)
    : _text(file.Text()), _rows(file.Text(), file.DataBegin(), file.DataEnd()) {}

XmlToken RowReader::NextRowToken() {
    if (_lookahead) {
        _lookahead = false;
        return _rows.Current();
    }
    return _rows.Next();
}

void RowReader::SkipRestOfRow() {
    while (_rowOpen) {
        const XmlToken token = NextRowToken();
        if (token == XmlToken::End || (token == XmlToken::EndElement && _rows.Depth() < kRowDepth)) {
            _rowOpen = false;
        }
    }
}

bool RowReader::NextRow() {
    SkipRestOfRow();
    _cell = nullptr;
    _passed.clear();
    const XmlToken token = NextRowToken();
    if (token == XmlToken::End) return false;
    _rowKind = token;
    _rowPosition = _rows.Position();
    _rowHasChildren = false;
    if (token == XmlToken::StartElement) {
        const XmlToken first = _rows.Next();
        _rowHasChildren = !(first == XmlToken::EndElement && _rows.Depth() < kRowDepth);
        _rowOpen = _rowHasChildren;
        _lookahead = _rowHasChildren;
    }
    return true;
}

void RowReader::SkipPassedCell() {
    for (XmlToken token = _rows.Next(); token != XmlToken::End; token = _rows.Next()) {
        if (token == XmlToken::EndElement && _rows.Depth() < kCellDepth) {
            _passed.back().end = _rows.TagBoundary();
            return;
        }
    }
}

std::optional<std::size_t> RowReader::OpenCell(std::string_view name) {
    for (const PassedCell& cell : _passed) {
        if (cell.name == name) {
            _again.emplace(_text, cell.begin, cell.end);
            _cell = &*_again;
            return cell.position;
        }
    }
    while (_rowOpen) {
        const XmlToken token = NextRowToken();
        if (token == XmlToken::End || (token == XmlToken::EndElement && _rows.Depth() < kRowDepth)) {
            _rowOpen = false;
            break;
        }
        if (token != XmlToken::StartElement || _rows.Depth() != kCellDepth) continue;
        _passed.push_back({_rows.Name(), _rows.Position(), _rows.TagBoundary(), 0});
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
    if (_cell == &_rows) {
        if (token == XmlToken::EndElement && _rows.Depth() < kCellDepth) {
            _passed.back().end = _rows.TagBoundary();
            _cell = nullptr;
            return XmlToken::End;
        }
        if (token == XmlToken::End) {
            _rowOpen = false;
            _cell = nullptr;
        }
    } else if (token == XmlToken::End) {
        _cell = nullptr;
    }
    return token;
}

std::string_view RowReader::TextUntil(int depth, std::string& scratch) {
    std::string_view text;
    bool inScratch = false;
    for (XmlToken token = NextInCell(); token != XmlToken::End; token = NextInCell()) {
        engine::XmlReader& reader = *_cell;
        if (token == XmlToken::EndElement && reader.Depth() == depth) break;
        if (token != XmlToken::Text && token != XmlToken::CData) continue;
        if (!inScratch && text.empty() && reader.IsPlainValue()) {
            text = reader.RawValue();
            if (!text.empty()) continue;
        }
        if (!inScratch) {
            scratch.assign(text);
            inScratch = true;
        }
        reader.AppendValue(scratch);
    }
    return inScratch ? std::string_view(scratch) : text;
}

std::string_view RowReader::CellText(std::string& scratch) {
    return TextUntil(-1, scratch);
}

bool RowReader::NextMarkedEntry(Entry& entry) {
    const XmlToken token = NextInCell();
    if (token == XmlToken::End) return false;
    entry =
        Entry{token, token == XmlToken::StartElement ? _cell->Name() : std::string_view(), _cell->Position()};
    return true;
}

std::string_view RowReader::MarkedEntryText(std::string& scratch) {
    return _cell ? TextUntil(_cell->Depth() - 1, scratch) : std::string_view();
}

}  // namespace Framework::Table
