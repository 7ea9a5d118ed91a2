// The settings of one component as a template gives them: name="value" pairs with their lines.
//
// A component's Configure reads the names it knows; each read marks the attribute as used, and
// the template loader reports any attribute left unread, so a misspelt setting is an error
// instead of silently doing nothing. Values that do not parse are errors naming file and line.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/error.h"
#include "engine/core/math.h"

namespace engine {

struct AttributeEntry {
    std::string name;
    std::string value;
    int line = 0;
};

class AttributeReader {
public:
    AttributeReader(std::string file, std::string element, std::vector<AttributeEntry> attributes,
                    int line = 0);

    bool Has(std::string_view name) const;

    // Each Read leaves `out` unchanged when the attribute is absent.
    Status Read(std::string_view name, std::string& out);
    Status Read(std::string_view name, bool& out);  // "true" or "false"
    Status Read(std::string_view name, int& out);
    Status Read(std::string_view name, float& out);
    Status Read(std::string_view name, Vec2& out);   // "x,y"
    Status Read(std::string_view name, Color& out);  // "#rrggbb" or "#rrggbbaa"
    template <typename Enum>
    Status ReadChoice(std::string_view name, Enum& out,
                      std::initializer_list<std::pair<std::string_view, Enum>> choices);

    // Nested settings (elements inside the component's element). Asking for them takes them:
    // a component that never asks has them reported as unexpected.
    void AddChild(AttributeReader child) { _children.push_back(std::move(child)); }
    std::vector<AttributeReader>& Children() {
        _childrenTaken = true;
        return _children;
    }

    // An error for the first attribute nobody read (or nested settings nobody took), naming it.
    Status CheckAllRead() const;
    // An error located at `name`'s line (or the element's first line when it is absent).
    Error ErrorAt(std::string_view name, std::string message) const;

    const std::string& File() const { return _file; }
    const std::string& Element() const { return _element; }

private:
    const AttributeEntry* Take(std::string_view name);
    Error BadValue(const AttributeEntry& entry, std::string_view expected) const;

    std::string _file;
    std::string _element;
    std::vector<AttributeEntry> _attributes;
    std::vector<bool> _read;
    std::vector<AttributeReader> _children;
    bool _childrenTaken = false;
    int _line;
};

template <typename Enum>
Status AttributeReader::ReadChoice(std::string_view name, Enum& out,
                                   std::initializer_list<std::pair<std::string_view, Enum>> choices) {
    const AttributeEntry* entry = Take(name);
    if (!entry) return Status::Success();
    std::string expected;
    for (const auto& [text, value] : choices) {
        if (entry->value == text) {
            out = value;
            return Status::Success();
        }
        expected += expected.empty() ? "one of " : ", ";
        expected += text;
    }
    return BadValue(*entry, expected);
}

}  // namespace engine
