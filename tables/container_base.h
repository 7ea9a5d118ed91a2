// ContainerBase<T>: the rows of one table, keyed by their key converted to a signed 32-bit number.
// The container owns its rows; lookups hand out const pointers (null = no such row) that stay
// valid until Unload. A lookup is one hash probe.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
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
    std::span<const RowColumn> Columns() const override { return T::kColumns; }
    std::string_view KeyColumn() const override { return T::kKeyColumn; }
    const std::unordered_map<std::int32_t, const T*>& GetTableItems() const { return _dicItem; }
    // (key, row) pairs in load order: file order, with repeated keys left out.
    class Enumeration;
    Enumeration GetEnumrator() const { return Enumeration(_rows); }
    void Unload() override {
        _dicItem.clear();
        _rows.clear();
    }
    static bool LoadContainer(CargoBase* container) {
        return container && container->Load(container->SourceFileName());
    }

protected:
    void HoldRow(const BaseDataRow& data) override {
        auto row = std::make_unique<T>();
        row->DoField(data);
        _held.push_back(std::move(row));
    }
    void AddHeldRows() override {
        _rows.reserve(_rows.size() + _held.size());
        _dicItem.reserve(_dicItem.size() + _held.size());
        for (std::unique_ptr<T>& row : _held) {
            if (_dicItem.try_emplace(static_cast<std::int32_t>(row->getidx()), row.get()).second) {
                _rows.push_back(std::move(row));
            }
        }
        DropHeldRows();
    }
    void DropHeldRows() override { _held = std::vector<std::unique_ptr<T>>(); }

private:
    using Rows = std::vector<std::unique_ptr<const T>>;
    Rows _rows;                             // load order
    std::vector<std::unique_ptr<T>> _held;  // rows read, waiting for the end of their file
    std::unordered_map<std::int32_t, const T*> _dicItem;
};

template <IContainer T>
class ContainerBase<T>::Enumeration {
public:
    class Iterator {
    public:
        explicit Iterator(typename Rows::const_iterator at) : _at(at) {}
        std::pair<std::int32_t, const T&> operator*() const {
            return {static_cast<std::int32_t>((*_at)->getidx()), **_at};
        }
        Iterator& operator++() {
            ++_at;
            return *this;
        }
        bool operator==(const Iterator&) const = default;

    private:
        typename Rows::const_iterator _at;
    };

    explicit Enumeration(const Rows& rows) : _rows(rows) {}
    Iterator begin() const { return Iterator(_rows.begin()); }
    Iterator end() const { return Iterator(_rows.end()); }
    std::size_t size() const { return _rows.size(); }

private:
    const Rows& _rows;
};

}  // namespace Framework::Table
