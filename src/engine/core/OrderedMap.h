// A small map that keeps its entries in the order they were added. Lookups walk the entries.
#pragma once

#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

// Adding or removing moves the entries, so pointers to values do not survive it.
template <class Key, class Value, class Equal = std::equal_to<>>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> initial) : entries(initial) {}

    // -1 when absent.
    int IndexOf(const Key& key) const {
        for (int i = 0; i < Count(); ++i) {
            if (Equal{}(entries[i].first, key)) return i;
        }
        return -1;
    }
    bool Contains(const Key& key) const { return IndexOf(key) >= 0; }
    const Value* Find(const Key& key) const {
        const int index = IndexOf(key);
        return index < 0 ? nullptr : &entries[index].second;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    // Throws when absent.
    const Value& At(const Key& key) const {
        if (const Value* value = Find(key)) return *value;
        throw std::out_of_range("The key is not in the map");
    }
    Value& At(const Key& key) { return const_cast<Value&>(std::as_const(*this).At(key)); }
    // Adds a default value at the end when absent; an existing entry keeps its place.
    Value& operator[](const Key& key) {
        if (Value* value = Find(key)) return *value;
        return entries.emplace_back(key, Value{}).second;
    }
    bool Remove(const Key& key) {
        const int index = IndexOf(key);
        if (index >= 0) entries.erase(entries.begin() + index);
        return index >= 0;
    }
    void Clear() { entries.clear(); }

    int Count() const { return static_cast<int>(entries.size()); }
    bool IsEmpty() const { return entries.empty(); }
    Entry& EntryAt(int index) { return entries.at(index); }
    const Entry& EntryAt(int index) const { return entries.at(index); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    std::vector<Entry> entries;
};

}  // namespace engine
