// An Object is a node of the scene tree: a name, a transform, children and components.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Transform.h"

namespace engine {

class Component;
class Template;

// Whether a search looks at inactive objects. Disabled components are always found.
enum class Inactive { Skip, Include };
// Which pose an object keeps when it gets another parent.
enum class Keep { WorldPose, LocalPose };

// One bit for each of the 32 layers.
using LayerMask = std::uint32_t;
inline constexpr LayerMask AllLayers = ~0u;
constexpr LayerMask LayerBit(int layer) {
    return 1u << layer;
}

namespace detail {
class Lifecycle;
enum class Scope { Self, Descendants, Ancestors, Scene };
// Returns true to end the search.
using Visitor = bool (*)(Component& component, void* result);
void Search(const Object* from, Scope scope, Inactive inactive, Visitor visit, void* result);

template <class T>
Ref<T> SearchFirst(const Object* from, Scope scope, Inactive inactive) {
    T* found = nullptr;
    const Visitor visit = [](auto& component, void* result) {
        return (*static_cast<T**>(result) = dynamic_cast<T*>(&component)) != nullptr;
    };
    Search(from, scope, inactive, visit, &found);
    return found;
}

template <class T>
std::vector<Ref<T>> SearchAll(const Object* from, Scope scope, Inactive inactive) {
    std::vector<Ref<T>> found;
    const Visitor visit = [](auto& component, void* result) {
        if (T* match = dynamic_cast<T*>(&component)) static_cast<std::vector<Ref<T>>*>(result)->emplace_back(match);
        return false;
    };
    Search(from, scope, inactive, visit, &found);
    return found;
}

// What the frame loop needs to know of a component's class.
struct ComponentTraits {
    int order;
    bool updates, lateUpdates, stepsPhysics, wantsTriggerStay;
};

// A callback is inherited from Component exactly when its address still has Component's type.
template <class... Args>
void TakeInherited(void (Component::*callback)(Args...));

// clang-format off
template <class T>
constexpr ComponentTraits TraitsOf() {
    return {T::ExecutionOrder,
            !requires { TakeInherited(&T::OnUpdate); },
            !requires { TakeInherited(&T::OnLateUpdate); },
            !requires { TakeInherited(&T::OnPhysicsStep); },
            !requires { TakeInherited(&T::OnTriggerStay); }};
}
// clang-format on
}  // namespace detail

// Searches by type (or by interface), shared by Object and Component. They look at the object itself first, then
// depth first in order; the object itself is searched even when it is inactive.
template <class Self>
class Searchable {
public:
    template <class T>
    Ref<T> Get() const {
        return detail::SearchFirst<T>(Origin(), detail::Scope::Self, Inactive::Include);
    }
    template <class T>
    std::vector<Ref<T>> GetAll() const {
        return detail::SearchAll<T>(Origin(), detail::Scope::Self, Inactive::Include);
    }
    template <class T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
        return detail::SearchFirst<T>(Origin(), detail::Scope::Descendants, inactive);
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        return detail::SearchAll<T>(Origin(), detail::Scope::Descendants, inactive);
    }
    template <class T>
    Ref<T> GetInParents(Inactive inactive = Inactive::Skip) const {
        return detail::SearchFirst<T>(Origin(), detail::Scope::Ancestors, inactive);
    }
    template <class T>
    std::vector<Ref<T>> GetAllInParents(Inactive inactive = Inactive::Skip) const {
        return detail::SearchAll<T>(Origin(), detail::Scope::Ancestors, inactive);
    }

private:
    const Object* Origin() const { return &static_cast<const Self*>(this)->object(); }
};

class Object final : public Tracked, public Searchable<Object> {
public:
    // A new root of the running scene.
    static Object& Create(std::string name);
    Object& AddChild(std::string name, Vec3 localPosition = {});

    // On an active object the component is created and enabled inside this call, before any field can be set; in a
    // template or a scene's builder that waits until the building is done.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        Attach(component, detail::TraitsOf<T>());
        return *component;
    }
    template <class T>
    T& GetOrAdd() {
        const Ref<T> existing = Get<T>();
        return existing ? *existing : Add<T>();
    }

    Object& object() const { return const_cast<Object&>(*this); }
    Transform& transform() const { return const_cast<Transform&>(ownTransform); }

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    // "Canvas/Menu/Play"
    std::string Path() const;
    const std::string& Tag() const { return tag; }
    bool HasTag(std::string_view value) const { return tag == value; }
    void SetTag(std::string_view value) { tag = value; }
    int Layer() const { return layer; }
    void SetLayer(int value);
    void SetLayerWithChildren(int value);

    // Its own flag.
    bool IsActiveSelf() const { return activeSelf; }
    // Its own flag and those of all its ancestors.
    bool IsActive() const { return active; }
    // Runs the callbacks of everything below inside the call. Deactivating ends the routines there.
    void SetActive(bool value);

    Ref<Object> Parent() const { return parent; }
    Object& Root() const;
    // True for the object itself, too.
    bool IsWithin(const Object& ancestor) const;
    // A null parent makes it a root. It becomes the last child.
    void SetParent(const Ref<Object>& newParent, Keep keep = Keep::WorldPose);
    int ChildCount() const { return static_cast<int>(children.size()); }
    // Throws when out of range.
    Object& Child(int index) const { return *children.at(index); }
    // A copy, so the tree may be changed while walking it.
    std::vector<Ref<Object>> Children() const;
    int SiblingIndex() const;
    // Takes it out and inserts it there; the index is clamped.
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    // "Body/Doors/Left", inactive children included.
    Ref<Object> Find(std::string_view path) const;
    // By name, depth first, inactive ones included.
    Ref<Object> FindDescendant(std::string_view descendantName) const;

    // Takes effect at the end of the frame; until then everything here still answers. Harmless twice.
    void Destroy();
    void DestroyAfter(float seconds);
    void DestroyChildren();
    // Whether it or an ancestor goes at the end of this frame.
    bool IsDoomed() const;
    // Lets its root outlive scene changes.
    void KeepAcrossScenes() { Root().persistent = true; }

    // The template that it is an instance of, or null.
    const Template* Source() const { return source.get(); }

private:
    friend class Transform;
    friend class detail::Lifecycle;

    explicit Object(std::string name);
    ~Object() override;
    void Attach(Component* component, detail::ComponentTraits traits);
    void NotifyChildrenChanged();
    void NotifyTree(void (Component::*callback)());

    Transform ownTransform;
    std::string name, tag;
    Object* parent = nullptr;
    std::vector<Object*> children;
    std::vector<Component*> components;
    std::shared_ptr<const Template> source;
    int layer = 0;
    bool activeSelf = true, active = false, doomed = false, persistent = false;
    // Keeps it inactive while it is being built or destroyed.
    bool held = false;
};

// Searches of everything that is loaded. They walk the whole tree: not for every frame.
template <class T>
Ref<T> FindInScene(Inactive inactive = Inactive::Skip) {
    return detail::SearchFirst<T>(nullptr, detail::Scope::Scene, inactive);
}
template <class T>
std::vector<Ref<T>> FindAllInScene(Inactive inactive = Inactive::Skip) {
    return detail::SearchAll<T>(nullptr, detail::Scope::Scene, inactive);
}
// By name, or by the end of its path.
Ref<Object> FindObject(std::string_view nameOrPath, Inactive inactive = Inactive::Skip);
std::vector<Ref<Object>> FindObjects(std::string_view nameOrPath, Inactive inactive = Inactive::Skip);
std::vector<Ref<Object>> FindObjectsWithTag(std::string_view tag);
std::vector<Ref<Object>> RootObjects();
int ObjectCount();

}  // namespace engine
