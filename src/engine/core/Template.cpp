/*
 * Keeps builders by key and builds objects from templates through Lifecycle::Build. A template
 * carries its own builder or only a name, which is looked up when it is tested or built, so its
 * builder may be registered later.
 */
#include "engine/core/Template.h"

#include <map>
#include <stdexcept>

#include "engine/core/Lifecycle.h"

namespace engine {
namespace {

std::map<std::string, Builder> registered;

}  // namespace

void Template::Register(std::string key, Builder builder) {
    // Registering a key again replaces its builder.
    registered[std::move(key)] = std::move(builder);
}

std::vector<std::string> Template::Keys() {
    std::vector<std::string> keys;
    keys.reserve(registered.size());
    for (const auto& [key, builder] : registered) keys.push_back(key);
    return keys;
}

Template::operator bool() const {
    return builder || registered.contains(name);
}

void Template::BuildInto(Object& root) const {
    if (!*this) throw std::logic_error("There is no template \"" + name + '"');
    (builder ? builder : registered.at(name))(root);
}

Object& Instantiate(const Template& source, const Placement& placement) {
    // A template named "Car" gives an object named "Car(Clone)".
    return detail::Lifecycle::Build(source.Name() + "(Clone)", source, placement);
}

Object& Instantiate(const Template& source, Object& parent) {
    return Instantiate(source, Placement{parent});
}

Object& Build(std::string name, const Builder& builder, const Placement& placement) {
    // This template carries its builder, so nothing is registered.
    return detail::Lifecycle::Build(name, Template(name, builder), placement);
}

}  // namespace engine
