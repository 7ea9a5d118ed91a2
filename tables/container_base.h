// ContainerBase<T>: the rows of one table, keyed by their key converted to a signed 32-bit number.
// The container owns its rows; lookups hand out const pointers (null = no such row) that stay
// valid until Unload. A lookup is one hash probe.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <ranges>
#include <unordered_map>
#include <utility>
#include <vector>

#include "tables/base_data_row.h"
#include "tables/cargo_base.h"

namespace Framework::Table {

// A row type: constructible empty, filled once from a row by DoField, keyed by getidx().
template <typename T, typename Data = BaseDataRow>
concept IContainer = std::default_initializable<T> && requires(T& row, const T& constRow, const Data& data) {
    row.DoField(data);
    { constRow.getidx() } -> std::same_as<std::uint32_t>;
};

template <IContainer T>
class ContainerBase : public CargoBase {
public:
    using Row = T;

    const T* Find(std::int32_t key) const {
        const auto it = _dicItem.find(key);
        return it == _dicItem.end() ? nullptr : it->second;
    }
    const T* Find(std::uint32_t key) const { return Find(static_cast<std::int32_t>(key)); }
    bool IsExistIndex(std::int32_t key) const override { return _dicItem.contains(key); }
    std::size_t Count() const override { return _dicItem.size(); }
    const std::unordered_map<std::int32_t, const T*>& GetTableItems() const { return _dicItem; }
    // (key, row) pairs in load order: file order, with repeated keys left out.
    auto GetEnumrator() const {
        return _rows | std::views::transform([](const std::unique_ptr<const T>& row) {
                   return std::pair<std::int32_t, const T&>(static_cast<std::int32_t>(row->getidx()), *row);
               });
    }
    void Unload() override {
        _dicItem.clear();
        _rows.clear();
    }
    static bool LoadContainer(CargoBase* container) {
        return container && container->Load(container->SourceFileName());
    }

protected:
    void AddRow(const BaseDataRow& data) override {
        auto row = std::make_unique<T>();
        row->DoField(data);
        if (_dicItem.try_emplace(static_cast<std::int32_t>(row->getidx()), row.get()).second) {
            _rows.push_back(std::move(row));
        }
    }
    void ReserveRows(std::size_t count) override {
        _rows.reserve(_rows.size() + count);
        _dicItem.reserve(_dicItem.size() + count);
    }

private:
    std::vector<std::unique_ptr<const T>> _rows;  // load order
    std::unordered_map<std::int32_t, const T*> _dicItem;
};

}  // namespace Framework::Table
