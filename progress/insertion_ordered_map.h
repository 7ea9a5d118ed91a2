// A map that remembers the order in which keys first arrived: the stored pair lists are written in
// that order. An index beside the entries keeps lookups logarithmic, so decoding a long stored list
// (damaged or hostile) stays linear in its length, give or take the logarithm.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace Framework::Progress {

template <typename Key, typename Value>
class InsertionOrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    template <typename Probe>
    const Value* Find(const Probe& key) const {
        const auto found = _index.find(key);
        return found != _index.end() ? &_entries[found->second].second : nullptr;
    }
    template <typename Probe>
    Value* Find(const Probe& key) {
        return const_cast<Value*>(std::as_const(*this).Find(key));
    }
    // Replaces the value of a known key; a new key goes last.
    template <typename Probe>
    void Set(const Probe& key, Value value) {
        if (Value* known = Find(key)) {
            *known = std::move(value);
            return;
        }
        _index.emplace(Key(key), _entries.size());
        _entries.emplace_back(Key(key), std::move(value));
    }
    void Clear() {
        _entries.clear();
        _index.clear();
    }
    std::size_t Size() const { return _entries.size(); }
    bool Empty() const { return _entries.empty(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    friend bool operator==(const InsertionOrderedMap&, const InsertionOrderedMap&) = default;

private:
    std::vector<Entry> _entries;
    std::map<Key, std::size_t, std::less<>> _index;  // key to its place in _entries
};

}  // namespace Framework::Progress
