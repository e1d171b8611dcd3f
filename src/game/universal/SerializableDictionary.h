// A table in insertion order that is stored as a list of records, which keeps the author's order and duplicates.
#pragma once

#include "engine/core/OrderedMap.h"
#include "game/universal/NullTest.h"

namespace Dorvu {

template <class TKey, class TValue>
class SerializableDictionary : public engine::OrderedMap<TKey, TValue> {
public:
    using Entry = std::pair<TKey, TValue>;

    struct SerializedDictionaryKVPProps {
        TKey Key{};
        TValue Value{};
        int index = 0;                 // its place in the list when that was last written
        bool isKeyDuplicated = false;  // an earlier record has the same key, so this one is not in the table

        SerializedDictionaryKVPProps() = default;
        SerializedDictionaryKVPProps(TKey key, TValue value) : Key(std::move(key)), Value(std::move(value)) {}
        SerializedDictionaryKVPProps(const Entry& entry) : Key(entry.first), Value(entry.second) {}
        operator Entry() const { return {Key, Value}; }

        void Fields(auto& archive) {
            archive("Key", Key)("Value", Value)("index", index)("isKeyDuplicated", isKeyDuplicated);
        }
    };

    using engine::OrderedMap<TKey, TValue>::OrderedMap;

    bool ContainsKey(const TKey& key) const { return this->Contains(key); }
    // Throws when the key is present.
    void Add(const TKey& key, TValue value) {
        if (ContainsKey(key)) throw std::invalid_argument("The key is already in the dictionary");
        (*this)[key] = std::move(value);
    }
    // The first pair that passes the test, or null.
    Entry* FirstWhere(auto test) {
        for (Entry& entry : *this) {
            if (test(entry)) return &entry;
        }
        return nullptr;
    }
    // A copy, ordered by the integer that `rank` gives each pair; equals keep their order.
    std::vector<Entry> SortedBy(auto rank) const {
        std::vector<Entry> sorted;
        for (const Entry& entry : *this) {
            auto place = sorted.end();
            while (place != sorted.begin() && rank(entry) < rank(*(place - 1))) --place;
            sorted.insert(place, entry);
        }
        return sorted;
    }

    void Fields(auto& archive) { archive("dictionaryList", dictionaryList); }

    void BeforeWrite() {
        for (const Entry& entry : *this) {
            auto record = dictionaryList.begin();
            while (record != dictionaryList.end() && !(record->Key == entry.first)) ++record;
            if (record == dictionaryList.end()) {
                dictionaryList.emplace_back(entry);
            } else {
                record->Value = entry.second;
            }
        }
        std::erase_if(dictionaryList, [this](const auto& record) { return !ContainsKey(record.Key); });
        int index = 0;
        for (auto& record : dictionaryList) record.index = index++;
    }

    void AfterRead() {
        this->Clear();
        std::erase_if(dictionaryList, [](const auto& record) { return IsNull(record.Key); });
        for (auto& record : dictionaryList) {
            record.isKeyDuplicated = ContainsKey(record.Key);
            if (!record.isKeyDuplicated) Add(record.Key, record.Value);
        }
    }

private:
    std::vector<SerializedDictionaryKVPProps> dictionaryList;
};

}  // namespace Dorvu
