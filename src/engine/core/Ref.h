// Ref<T> is a weak handle: it tests false once its target is destroyed, and following it then throws.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace engine {

namespace detail {
// Outlives its target for as long as a Ref shares it.
struct Lifeline {
    int holders = 1;
    bool alive = true;
};
void FreeLifeline(Lifeline* line);
[[noreturn]] void ThrowDeadRef(bool wasSet);
}  // namespace detail

// What a Ref can point at and what can own a subscription: objects, components, and any class that wants the same.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    // Never reused, and rising in order of creation.
    std::uint64_t Id() const { return trackedId; }

protected:
    // From now on every Ref to this tests false.
    void CutRefs() { lifeline->alive = false; }

private:
    template <class T>
    friend class Ref;

    detail::Lifeline* lifeline;
    std::uint64_t trackedId;
};

// T may be incomplete wherever the Ref is only stored, copied or tested. It may also be an interface of a component.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(U* pointer)
        : Ref(pointer, pointer ? dynamic_cast<const Tracked&>(*pointer).lifeline : nullptr) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(U& referent) : Ref(&referent) {}
    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other)
        : Ref(other.Get(), other.line) {}
    Ref(const Ref& other) : Ref(other.target, other.line) {}
    Ref(Ref&& other) noexcept
        : target(std::exchange(other.target, nullptr)), line(std::exchange(other.line, nullptr)) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(target, other.target);
        std::swap(line, other.line);
        return *this;
    }
    ~Ref() {
        if (line && --line->holders == 0) detail::FreeLifeline(line);
    }

    // Null when unset or destroyed. Not to be kept beyond the call.
    T* Get() const { return line && line->alive ? target : nullptr; }
    explicit operator bool() const { return line && line->alive; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!*this) detail::ThrowDeadRef(line != nullptr);
        return *target;
    }

    // Empty when the target is not a U.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    // A destroyed target equals an unset one.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }

private:
    template <class U>
    friend class Ref;

    Ref(T* pointer, detail::Lifeline* lifeline) : target(pointer), line(lifeline) {
        if (line) ++line->holders;
    }

    T* target = nullptr;
    detail::Lifeline* line = nullptr;
};

}  // namespace engine
