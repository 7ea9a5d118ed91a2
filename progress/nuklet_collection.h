// The units grouped for the stage map's highlights: by characteristic and property, and by
// characteristic alone. Built once from the unit table; the sets handed out are shared, read-only.
#pragma once

#include <cstdint>
#include <map>
#include <set>

namespace Framework::Table {
struct UnitTable;
}

namespace Framework::Progress {

class NukletCollection {
public:
    using UnitSet = std::set<std::uint32_t>;

    // Units are added in the unit table's load order; a characteristic or property of 0 is a group too.
    void Add(const Table::UnitTable& unit);
    void Clear();

    // Null when no unit has that characteristic (and property).
    const UnitSet* Find(int characteristic, std::uint32_t property) const;
    const UnitSet* Find(int characteristic) const;

private:
    std::map<int, std::map<std::uint32_t, UnitSet>> _byProperty;
    std::map<int, UnitSet> _byCharacteristic;
};

}  // namespace Framework::Progress
