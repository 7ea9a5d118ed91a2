/*
 * Enters each unit id in two indexes at once, so that either lookup is a map search and not a scan
 * of the units. Pointers from Find survive further Add calls, because map nodes do not move, but
 * not a Clear.
 */
#include "progress/nuklet_collection.h"

#include "tables/rows/unit_table.h"

namespace Framework::Progress {

void NukletCollection::Add(const Table::UnitTable& unit) {
    // The column is unsigned while the groups are keyed by the signed characteristic value.
    const int characteristic = static_cast<int>(unit.m_dwcharacteristic);
    // operator[] creates missing groups; adding the same id again changes nothing.
    _byProperty[characteristic][unit.m_dwProperty].insert(unit.m_dwID);
    _byCharacteristic[characteristic].insert(unit.m_dwID);
}

void NukletCollection::Clear() {
    _byProperty.clear();
    _byCharacteristic.clear();
}

const NukletCollection::UnitSet* NukletCollection::Find(int characteristic, std::uint32_t property) const {
    const auto group = _byProperty.find(characteristic);
    // Searched with find, so that asking for an unknown group does not create it.
    if (group == _byProperty.end()) return nullptr;
    const auto units = group->second.find(property);
    return units != group->second.end() ? &units->second : nullptr;
}

const NukletCollection::UnitSet* NukletCollection::Find(int characteristic) const {
    const auto units = _byCharacteristic.find(characteristic);
    return units != _byCharacteristic.end() ? &units->second : nullptr;
}

}  // namespace Framework::Progress
