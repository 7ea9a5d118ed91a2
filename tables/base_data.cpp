#include "tables/base_data.h"

#include <algorithm>

#include "engine/core/log.h"
#include "tables/table_data_error.h"

namespace Framework::Table {
namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Characters as the limits count them: UTF-8 code points, so a Korean text is not penalised
// for its three bytes per syllable.
std::size_t CharacterCount(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

std::string_view TrimCellText(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

bool BaseData::Init(engine::XmlNode node) {
    if (!node) return false;
    _mainNode = node;
    return node.HasChildren();
}

std::string BaseData::Describe(engine::XmlNode at, std::string_view what) const {
    std::string message(_sourceName);
    if (_rowNumber > 0) message += " row " + std::to_string(_rowNumber);
    if (const int line = at ? at.Line() : 0; line > 0) message += " (line " + std::to_string(line) + ")";
    message += ": ";
    message += what;
    return message;
}

void BaseData::Fail(engine::XmlNode at, std::string_view what) const {
    throw TableDataError(Describe(at, what));
}

void BaseData::FailColumn(engine::XmlNode at, std::string_view column, std::string_view what) const {
    Fail(at, "column '" + std::string(column) + "' " + std::string(what));
}

void BaseData::GetStringData(std::string& dest, std::size_t maxLength, std::string_view name) const {
    const engine::XmlNode cell = _mainNode.FirstChild(name);
    if (!cell) FailColumn(_mainNode, name, "is missing");
    const std::string_view text = TrimCellText(cell.InnerText(_scratch));
    if (CharacterCount(text) > maxLength) {
        FailColumn(cell, name, "longer than " + std::to_string(maxLength) + " characters");
    }
    dest.assign(text);
}

void BaseData::GetArrayStringData(std::span<std::optional<std::string>> dest, std::size_t maxLength,
                                  std::string_view name) const {
    std::fill(dest.begin(), dest.end(), std::nullopt);
    VisitArrayCell(name, 1, dest.size(), false, [&](std::size_t index, std::string_view text) {
        if (CharacterCount(text) > maxLength) {
            FailColumn(_mainNode, name,
                       "entry " + std::to_string(index + 1) + " longer than " + std::to_string(maxLength) +
                           " characters");
        }
        dest[index].emplace(text);
    });
}

std::string_view BaseData::GetCellText(std::string_view name) const {
    const engine::XmlNode cell = _mainNode.FirstChild(name);
    if (!cell) {
        engine::LogError("_GetData : " + std::string(name));
        FailColumn(_mainNode, name, "is missing");
    }
    return TrimCellText(cell.InnerText(_scratch));
}

engine::XmlNode BaseData::FindArrayCell(std::string_view name, bool logMissing) const {
    const engine::XmlNode cell = _mainNode.FirstChild(name);
    if (!cell) {
        if (logMissing) engine::LogError("_GetArrayData : " + std::string(name));
        FailColumn(_mainNode, name, "is missing");
    }
    return cell;
}

void BaseData::CheckEntry(engine::XmlNode entry, std::string_view name, std::size_t index,
                          std::size_t maxCount) const {
    if (index >= maxCount) FailColumn(entry, name, "has more than " + std::to_string(maxCount) + " entries");
    if (entry.Name().find("value") == std::string_view::npos) {
        const std::string_view kind = entry.Kind() == engine::XmlNodeKind::Comment ? "a comment"
                                      : entry.IsElement()                          ? "not named 'value'"
                                                          : "text outside a value element";
        FailColumn(entry, name, "entry " + std::to_string(index + 1) + " is " + std::string(kind));
    }
}

}  // namespace Framework::Table
