// A Template is a named function that builds an object tree. No callback runs until the function has returned, so it
// can set every field.
#pragma once

#include <optional>

#include "engine/core/Object.h"

namespace engine {

using Builder = std::function<void(Object& root)>;

class Template {
public:
    Template() = default;
    Template(std::string name, Builder builder) : name(std::move(name)), builder(std::move(builder)) {}
    // The one registered under a key, looked up when it is used. Data assets name templates this way.
    explicit Template(std::string key) : name(std::move(key)) {}

    static void Register(std::string key, Builder builder);
    static std::vector<std::string> Keys();

    const std::string& Name() const { return name; }
    // Whether there is anything to instantiate.
    explicit operator bool() const;
    bool operator==(const Template& other) const { return name == other.name; }
    // Builds into an existing object, for a template that extends another. Throws when it is empty.
    void BuildInto(Object& root) const;

private:
    std::string name;
    Builder builder;
};

// Where an instance goes. Without a pose it keeps the local transform that its builder gave it.
struct Placement {
    Ref<Object> parent{};
    std::optional<Pose> pose{};  // in the world
};

// The instance is named after the template plus "(Clone)". Under an active parent its components are created and
// enabled inside the call; they start later. Throws when the template is empty.
Object& Instantiate(const Template& source, const Placement& placement = {});
Object& Instantiate(const Template& source, Object& parent);
// The same for a tree that is built only once, under exactly this name.
Object& Build(std::string name, const Builder& builder, const Placement& placement = {});

}  // namespace engine
