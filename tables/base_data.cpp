/*
 * Reads the text cells of the current table row and turns each problem it finds into a
 * TableDataError that says where it is. A getter first opens the cell by column name, because the
 * row reader then hands out the text of the cell opened last. The text is trimmed, measured and
 * only then copied to the caller. The text views may point into the shared scratch buffer, so they
 * must be used before the next read.
 */
#include "tables/base_data.h"

#include <algorithm>

#include "engine/core/log.h"
#include "tables/table_data_error.h"

namespace Framework::Table {
namespace {

// Characters as the limits count them: UTF-8 code points, so a Korean text is not penalised
// for its three bytes per syllable.
std::size_t CharacterCount(std::string_view text) {
    // Counts the bytes that start a character by leaving out UTF-8 continuation bytes (binary
    // 10xxxxxx). The bytes EA B0 80 form one syllable and count as 1.
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

std::string BaseData::Describe(std::size_t at, std::string_view what) const {
    std::string message(_sourceName);
    // A row number of 0 or less is left out of the message, which then names just the file and
    // line.
    if (_rowNumber > 0) message += " row " + std::to_string(_rowNumber);
    message += " (line " + std::to_string(_rows->LineAt(at)) + "): ";
    message += what;
    return message;
}

void BaseData::Fail(std::size_t at, std::string_view what) const {
    throw TableDataError(Describe(at, what));
}

void BaseData::FailColumn(std::size_t at, std::string_view column, std::string_view what) const {
    Fail(at, "column '" + std::string(column) + "' " + std::string(what));
}

// Returns the cell's offset for later error messages. A missing cell has no offset, so the row's
// is reported instead. FailColumn does not return, so the value is present at the end.
std::size_t BaseData::OpenCell(std::string_view name, const char* logMissing) const {
    const std::optional<std::size_t> cell = _rows->OpenCell(name);
    if (!cell) {
        if (logMissing) engine::LogError(logMissing + std::string(name));
        FailColumn(RowPosition(), name, "is missing");
    }
    return *cell;
}

void BaseData::GetStringData(std::string& dest, std::size_t maxLength, std::string_view name) const {
    const std::size_t cell = OpenCell(name, nullptr);
    const std::string_view text = TrimCellText(_rows->CellText(_scratch));
    // The length is checked before the copy, so a text that is too long leaves dest unchanged.
    if (CharacterCount(text) > maxLength) {
        FailColumn(cell, name, "longer than " + std::to_string(maxLength) + " characters");
    }
    dest.assign(text);
}

void BaseData::GetArrayStringData(std::span<std::optional<std::string>> dest, std::size_t maxLength,
                                  std::string_view name) const {
    // Cleared first so that a row with fewer entries does not keep values from an earlier read.
    std::fill(dest.begin(), dest.end(), std::nullopt);
    VisitArrayCell(name, 1, dest.size(), false, [&](std::size_t index, std::string_view text) {
        if (CharacterCount(text) > maxLength) {
            FailColumn(RowPosition(), name,
                       "entry " + std::to_string(index + 1) + " longer than " + std::to_string(maxLength) +
                           " characters");
        }
        // The index is within dest because VisitArrayCell checks each entry against dest.size()
        // before visiting it.
        dest[index].emplace(text);
    });
}

std::string_view BaseData::GetCellText(std::string_view name) const {
    OpenCell(name, "_GetData : ");
    return TrimCellText(_rows->CellText(_scratch));
}

// Looser than the quick test in CheckEntry: an entry named "value2" fails that test but contains
// "value", so this returns and reading goes on. The count is checked first; with maxCount 4, index
// 4 is the fifth entry and raises whatever its name.
void BaseData::FailEntry(const RowReader::Entry& entry, std::string_view name, std::size_t index,
                         std::size_t maxCount) const {
    if (index >= maxCount) {
        FailColumn(entry.position, name, "has more than " + std::to_string(maxCount) + " entries");
    }
    if (entry.name.find("value") == std::string_view::npos) {
        const std::string_view kind = entry.kind == engine::XmlToken::Comment ? "a comment"
                                      : entry.kind == engine::XmlToken::StartElement
                                          ? "not named 'value'"
                                          : "text outside a value element";
        FailColumn(entry.position, name, "entry " + std::to_string(index + 1) + " is " + std::string(kind));
    }
}

}  // namespace Framework::Table
