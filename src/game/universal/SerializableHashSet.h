// A set that is stored as an array of its elements. Two are equal only when they are the same set.
#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <stdexcept>
#include <unordered_set>
#include <vector>

#include "game/universal/NullTest.h"

namespace Dorvu {

// The hash set holds the elements while the game runs; m_keys is only their stored form, filled by
// BeforeWrite and emptied by AfterRead. Operations that compare with a list judge equality by this
// set's own comparer, and repeats in the list count once.
template <class T, class Hash = std::hash<T>, class Equal = std::equal_to<T>>
class SerializableHashSet {
public:
    using CustomHashSet = std::unordered_set<T, Hash, Equal>;
    using Items = std::vector<T>;

    SerializableHashSet() = default;
    explicit SerializableHashSet(const Equal& comparer) : m_customHashSet(0, Hash{}, comparer) {}
    // The capacity is a least number of buckets, not a limit on elements.
    explicit SerializableHashSet(int capacity, const Equal& comparer = {})
        : m_customHashSet(capacity, Hash{}, comparer) {}
    explicit SerializableHashSet(const Items& items, const Equal& comparer = {})
        : m_customHashSet(items.begin(), items.end(), 0, Hash{}, comparer) {}

    Equal Comparer() const { return m_customHashSet.key_eq(); }
    int Count() const { return static_cast<int>(m_customHashSet.size()); }
    bool IsReadOnly() const { return false; }
    auto begin() const { return m_customHashSet.begin(); }
    auto end() const { return m_customHashSet.end(); }

    bool Add(const T& item) { return m_customHashSet.insert(item).second; }
    bool Remove(const T& item) { return m_customHashSet.erase(item) > 0; }
    int RemoveWhere(auto test) { return static_cast<int>(std::erase_if(m_customHashSet, test)); }
    void Clear() { m_customHashSet.clear(); }
    bool Contains(const T& item) const { return m_customHashSet.contains(item); }
    // The stored element that equals the given one.
    std::optional<T> TryGetValue(const T& item) const {
        const auto found = m_customHashSet.find(item);
        return found == end() ? std::nullopt : std::optional(*found);
    }
    void TrimExcess() { m_customHashSet.rehash(0); }
    int EnsureCapacity(int capacity) {
        // A negative capacity never passes this test, so it cannot turn into a huge unsigned size
        // in reserve.
        if (capacity > Capacity()) m_customHashSet.reserve(capacity);
        return Capacity();
    }
    // Throws when `count` elements, all by default, do not fit.
    void CopyTo(std::span<T> array, std::size_t start = 0, std::optional<std::size_t> count = {}) const {
        const std::size_t room = count.value_or(m_customHashSet.size());
        // Testing start first keeps the subtraction from wrapping, and no sum can overflow. With
        // an array of 5 and a start of 3, a count of 2 fits and a count of 3 throws.
        if (start > array.size() || room > array.size() - start) throw std::out_of_range("The array is too short");
        // A count above the set's size needs its full room but copies only what there is: 4 asked
        // of a set of 3 writes 3.
        std::copy_n(begin(), std::min(room, m_customHashSet.size()), array.begin() + start);
    }
    void CopyFrom(const auto& other) {
        // Copied before Clear, since `other` may be this very set.
        const Items items(other.begin(), other.end());
        Clear();
        TrimExcess();
        UnionWith(items);
    }

    void UnionWith(const Items& other) { m_customHashSet.insert(other.begin(), other.end()); }
    void ExceptWith(const Items& other) {
        for (const T& item : other) Remove(item);
    }
    void IntersectWith(const Items& other) {
        RemoveWhere([kept = Distinct(other)](const T& item) { return !kept.contains(item); });
    }
    void SymmetricExceptWith(const Items& other) {
        // Repeats must go first, or the second would undo the first: {1, 2} with the list 2, 2, 3
        // gives {1, 3}, not {1, 2, 3}.
        for (const T& item : Distinct(other)) {
            if (!Remove(item)) Add(item);
        }
    }
    bool Overlaps(const Items& other) const { return SharedCount(other) > 0; }
    // An empty set passes for every list, as 0 equals 0.
    bool IsSubsetOf(const Items& other) const { return SharedCount(other) == Count(); }
    // Measured against the distinct items: {1, 2, 3} with the list 1, 1, 2 shares 2 of 2 and
    // passes.
    bool IsSupersetOf(const Items& other) const { return SharedCount(other) == std::ssize(Distinct(other)); }
    bool IsProperSubsetOf(const Items& other) const { return IsSubsetOf(other) && !IsSupersetOf(other); }
    bool IsProperSupersetOf(const Items& other) const { return IsSupersetOf(other) && !IsSubsetOf(other); }
    bool SetEquals(const Items& other) const { return IsSubsetOf(other) && IsSupersetOf(other); }

    bool Equals(const CustomHashSet* other) const { return other == &m_customHashSet; }
    bool Equals(const SerializableHashSet* other) const { return other == this; }
    bool operator==(const CustomHashSet& other) const { return Equals(&other); }
    bool operator==(const SerializableHashSet& other) const { return Equals(&other); }
    // Taken from the address, in step with Equals, so it stays the same while elements come and
    // go.
    std::size_t GetHashCode() const { return std::hash<const void*>{}(&m_customHashSet); }

    void Fields(auto& archive) { archive("m_keys", m_keys); }
    void BeforeWrite() { m_keys.emplace(begin(), end()); }
    void AfterRead() {
        // Without a list that was read, the set keeps what it has.
        if (!m_keys) return;
        Clear();
        for (const T& item : *m_keys) {
            if (!IsNull(item)) Add(item);
        }
        // Dropped so that a later AfterRead with no new list does not bring these elements back.
        m_keys.reset();
    }

private:
    int Capacity() const { return static_cast<int>(m_customHashSet.bucket_count()); }
    CustomHashSet Distinct(const Items& items) const { return {items.begin(), items.end(), 0, Hash{}, Comparer()}; }
    // Walks this set, not the list, so an element counts once however often the list repeats it.
    int SharedCount(const Items& other) const {
        const CustomHashSet distinct = Distinct(other);
        return static_cast<int>(std::count_if(begin(), end(), [&](const T& item) { return distinct.contains(item); }));
    }

    CustomHashSet m_customHashSet;
    std::optional<Items> m_keys;
};

}  // namespace Dorvu
