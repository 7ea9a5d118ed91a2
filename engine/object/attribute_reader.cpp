/*
 * Turns attribute text into typed values and keeps a used mark for each attribute. Every Read
 * overload finds its entry through Take, which sets the mark, and then converts the text. A
 * missing attribute counts as success, and text that does not parse returns an error; both leave
 * the caller's value alone. CheckAllRead belongs after all the reading, since it reports whatever
 * is still unmarked here and in the nested readers.
 */
#include "engine/object/attribute_reader.h"

#include <charconv>
#include <cmath>

namespace engine {
namespace {

// Accepts the text only if the whole of it is one number: "12" passes, while "12px", " 12", "+12",
// an empty value and an int out of range fail. `out` is written only on success.
template <typename Number>
bool ParseNumber(std::string_view text, Number& out) {
    Number value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return false;
    if constexpr (std::is_floating_point_v<Number>) {
        // from_chars also reads "inf" and "nan", which would otherwise pass as numbers.
        if (!std::isfinite(value)) return false;
    }
    out = value;
    return true;
}

}  // namespace

// With a line of 0 the first attribute's line is used. Members initialise in declaration order, so
// _attributes is already filled when _read and _line look at it.
AttributeReader::AttributeReader(std::string file, std::string element,
                                 std::vector<AttributeEntry> attributes, int line)
    : _file(std::move(file)),
      _element(std::move(element)),
      _attributes(std::move(attributes)),
      _read(_attributes.size(), false),
      _line(line != 0 || _attributes.empty() ? line : _attributes.front().line) {}

bool AttributeReader::Has(std::string_view name) const {
    for (const auto& entry : _attributes) {
        if (entry.name == name) return true;
    }
    return false;
}

// Marks the entry even if its value later fails to parse. If a name occurs twice only the first
// entry is taken, so the second stays unread and CheckAllRead reports it.
const AttributeEntry* AttributeReader::Take(std::string_view name) {
    for (std::size_t i = 0; i < _attributes.size(); ++i) {
        if (_attributes[i].name == name) {
            _read[i] = true;
            return &_attributes[i];
        }
    }
    return nullptr;
}

Error AttributeReader::ErrorAt(std::string_view name, std::string message) const {
    int line = _line;
    for (const auto& entry : _attributes) {
        if (entry.name == name) line = entry.line;
    }
    return Error{std::move(message), _file, line};
}

Error AttributeReader::BadValue(const AttributeEntry& entry, std::string_view expected) const {
    return Error{"bad value '" + entry.value + "' for attribute '" + entry.name + "' of " + _element +
                     " (expected " + std::string(expected) + ")",
                 _file, entry.line};
}

Status AttributeReader::Read(std::string_view name, std::string& out) {
    if (const AttributeEntry* entry = Take(name)) out = entry->value;
    return Status::Success();
}

Status AttributeReader::Read(std::string_view name, bool& out) {
    const AttributeEntry* entry = Take(name);
    if (!entry) return Status::Success();
    if (entry->value == "true" || entry->value == "false") {
        out = entry->value == "true";
        return Status::Success();
    }
    return BadValue(*entry, "true or false");
}

Status AttributeReader::Read(std::string_view name, int& out) {
    const AttributeEntry* entry = Take(name);
    if (!entry || ParseNumber(entry->value, out)) return Status::Success();
    return BadValue(*entry, "a whole number");
}

Status AttributeReader::Read(std::string_view name, float& out) {
    const AttributeEntry* entry = Take(name);
    if (!entry || ParseNumber(entry->value, out)) return Status::Success();
    return BadValue(*entry, "a number");
}

Status AttributeReader::Read(std::string_view name, Vec2& out) {
    const AttributeEntry* entry = Take(name);
    if (!entry) return Status::Success();
    const std::string_view text = entry->value;
    const std::size_t comma = text.find(',');
    // Parsed into a local first, so that "3,x" cannot leave `out` half changed. "3,-4.5" gives x 3
    // and y -4.5; a space after the comma fails.
    Vec2 value;
    if (comma != std::string_view::npos && ParseNumber(text.substr(0, comma), value.x) &&
        ParseNumber(text.substr(comma + 1), value.y)) {
        out = value;
        return Status::Success();
    }
    return BadValue(*entry, "two numbers as x,y");
}

Status AttributeReader::Read(std::string_view name, Color& out) {
    const AttributeEntry* entry = Take(name);
    if (!entry) return Status::Success();
    if (auto color = Color::Parse(entry->value)) {
        out = *color;
        return Status::Success();
    }
    return BadValue(*entry, "a colour as #rrggbb or #rrggbbaa");
}

Status AttributeReader::CheckAllRead() const {
    for (std::size_t i = 0; i < _attributes.size(); ++i) {
        if (!_read[i]) {
            return Error{"unknown attribute '" + _attributes[i].name + "' on " + _element, _file,
                         _attributes[i].line};
        }
    }
    if (!_children.empty() && !_childrenTaken) {
        return Error{"unexpected " + _children.front()._element + " inside " + _element, _file,
                     _children.front()._line};
    }
    // Taking the nested readers is not enough: their own attributes must have been read too.
    for (const AttributeReader& child : _children) {
        if (Status checked = child.CheckAllRead(); !checked) return checked;
    }
    return Status::Success();
}

}  // namespace engine
