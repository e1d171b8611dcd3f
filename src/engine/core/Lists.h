// The everyday questions about a std::vector, with int indices. For access that throws, use at().
#pragma once

#include <vector>

namespace engine {

template <class List>
int Count(const List& list) {
    return static_cast<int>(list.size());
}

template <class List>
bool InRange(const List& list, int index) {
    return index >= 0 && index < Count(list);
}

// -1 when absent.
template <class T, class Value>
int IndexOf(const std::vector<T>& list, const Value& value) {
    for (int i = 0; i < Count(list); ++i) {
        if (list[i] == value) return i;
    }
    return -1;
}

template <class T, class Value>
bool Contains(const std::vector<T>& list, const Value& value) {
    return IndexOf(list, value) >= 0;
}

// The first element that passes the test, or null.
template <class List, class Test>
auto FindIf(List& list, Test test) -> decltype(&*list.begin()) {
    for (auto& element : list) {
        if (test(element)) return &element;
    }
    return nullptr;
}

// Whether it was added.
template <class T, class Value>
bool AddOnce(std::vector<T>& list, const Value& value) {
    if (Contains(list, value)) return false;
    list.push_back(value);
    return true;
}

// Whether there was one to remove.
template <class T, class Value>
bool RemoveFirst(std::vector<T>& list, const Value& value) {
    const int index = IndexOf(list, value);
    if (index >= 0) list.erase(list.begin() + index);
    return index >= 0;
}

}  // namespace engine
