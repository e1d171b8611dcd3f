// An operation that can be looked up by its name and called with loosely typed values.
#pragma once

#include <any>
#include <functional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace Talvoric::Service::Save {

struct NamedOperation {
    using Arguments = std::vector<std::any>;

    std::string name;
    std::vector<std::type_index> argumentTypes;
    // Throws when an argument has another type. The result is empty for an operation that returns nothing.
    std::function<std::any(const Arguments&)> call;

    std::size_t ArgumentCount() const { return argumentTypes.size(); }

    // Wraps a callable whose parameters have the types `Params`.
    template <class... Params, class Callable>
    static NamedOperation Of(std::string name, Callable callable) {
        return {std::move(name), {typeid(Params)...}, [callable](const Arguments& arguments) {
                    return Invoke<Params...>(callable, arguments, std::index_sequence_for<Params...>{});
                }};
    }

    template <class Target, class Result, class... Params>
    static NamedOperation Of(std::string name, Target& target, Result (Target::*method)(Params...)) {
        return Of<std::remove_cvref_t<Params>...>(std::move(name), std::bind_front(method, &target));
    }

    template <class Target, class Result, class... Params>
    static NamedOperation Of(std::string name, Target& target, Result (Target::*method)(Params...) const) {
        return Of<std::remove_cvref_t<Params>...>(std::move(name), std::bind_front(method, &target));
    }

private:
    template <class... Params, class Callable, std::size_t... Index>
    static std::any Invoke(const Callable& callable, const Arguments& arguments, std::index_sequence<Index...>) {
        if constexpr (std::is_void_v<std::invoke_result_t<const Callable&, Params...>>) {
            callable(std::any_cast<Params>(arguments.at(Index))...);
            return {};
        } else {
            return callable(std::any_cast<Params>(arguments.at(Index))...);
        }
    }
};

}  // namespace Talvoric::Service::Save
