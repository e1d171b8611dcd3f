// The errors by which the services report a programming mistake. Business failures are result values instead.
#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace Talvoric::Service {

struct ArgumentNullError : std::invalid_argument {
    explicit ArgumentNullError(const std::string& parameter)
        : std::invalid_argument("Value cannot be null: " + parameter) {}
};

struct ObjectDisposedError : std::logic_error {
    explicit ObjectDisposedError(const std::string& object)
        : std::logic_error("Cannot access a disposed object: " + object) {}
};

struct KeyNotFoundError : std::out_of_range {
    using std::out_of_range::out_of_range;
};

struct InvalidOperationError : std::logic_error {
    using std::logic_error::logic_error;
};

struct InvalidCastError : std::logic_error {
    explicit InvalidCastError(const std::type_info& wanted);
};

}  // namespace Talvoric::Service
