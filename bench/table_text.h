// Table files in the game's format, generated for the table benchmarks: a writer of row cells
// and the note-chart table of realistic size (3,000 rows of two 301-entry arrays).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace bench_support {

// Appends the cells of one row; the writer wraps them.
class RowWriter {
public:
    explicit RowWriter(std::string& out) : _out(out) {}
    RowWriter& Number(std::string_view column, std::uint64_t value) {
        return Text(column, std::to_string(value));
    }
    RowWriter& Text(std::string_view column, std::string_view value) {
        _out.append("<").append(column).append(">").append(value).append("</").append(column).append(">\n");
        return *this;
    }
    RowWriter& Numbers(std::string_view column, std::size_t count,
                       const std::function<std::uint64_t(std::size_t)>& value) {
        _out.append("<").append(column).append(">");
        for (std::size_t i = 0; i < count; ++i)
            _out.append("<value>").append(std::to_string(value(i))).append("</value>");
        _out.append("</").append(column).append(">\n");
        return *this;
    }
    RowWriter& Texts(std::string_view column, std::size_t count,
                     const std::function<std::string(std::size_t)>& value) {
        _out.append("<").append(column).append(">");
        for (std::size_t i = 0; i < count; ++i) _out.append("<value>").append(value(i)).append("</value>");
        _out.append("</").append(column).append(">\n");
        return *this;
    }

private:
    std::string& _out;
};

// The text of a table file: its name, a column description and `rows` rows.
inline std::string TableText(std::string_view name, std::size_t rows,
                             const std::function<void(std::size_t, RowWriter&)>& row) {
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<table>\n<file>" + std::string(name) +
                       "</file>\n<colums>\n<column name=\"key\" type=\"u32\"/>\n</colums>\n<data>\n";
    for (std::size_t i = 1; i <= rows; ++i) {
        text += "<row>\n";
        RowWriter writer(text);
        row(i, writer);
        text += "</row>\n";
    }
    text += "</data>\n</table>\n";
    return text;
}

constexpr std::size_t kNoteRows = 3000;

// Row i of the note-chart table: forty songs of 75 rows, a note every eighth slot, a long one
// every fortieth.
inline void NoteRow(std::size_t i, RowWriter& row) {
    const std::size_t song = 1 + (i - 1) / 75;
    row.Number("lndex", song * 10000 + (i % 3) * 100 + i)
        .Number("LineGroup", i % 3)
        .Number("Direction", i % 7);
    row.Numbers("ElementKey", 301, [&](std::size_t slot) { return (slot + i) % 8 == 0 ? 1 + slot % 2 : 0; });
    row.Numbers("ElementKeyPress", 301, [&](std::size_t slot) { return (slot + i) % 40 == 0 ? 15 : 0; });
}

}  // namespace bench_support
