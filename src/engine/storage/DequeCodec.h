// A deque as a JSON array: the list for records that are handed out by reference while others are appended.
#pragma once

#include <deque>
#include <iterator>

#include "engine/storage/Record.h"

namespace engine {

template <class T>
struct Codec<std::deque<T>> {
    static Json Write(const std::deque<T>& list) { return detail::WriteList(list); }
    static bool Read(const Json& json, std::deque<T>& list, ReadContext& context) {
        std::vector<T> read;
        if (!Codec<std::vector<T>>::Read(json, read, context)) return false;
        list.assign(std::make_move_iterator(read.begin()), std::make_move_iterator(read.end()));
        return true;
    }
};

}  // namespace engine
