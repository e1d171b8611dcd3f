/*
 * Holds the tree of objects, linked by plain pointers from either the parent's children or
 * Lifecycle's list of roots. Changes to the tree relink those lists first, then call
 * ForgetDescendants on the transforms concerned, and only then notify components, so that
 * callbacks see the new shape. Waking and freeing are left to Lifecycle, so Destroy merely queues.
 * Searches walk the same lists and hand out Refs, since a found object may be destroyed later.
 */
#include "engine/core/Object.h"

#include <stdexcept>

#include "engine/core/Lifecycle.h"
#include "engine/core/Lists.h"
#include "engine/core/Scheduler.h"

namespace engine {

using detail::Lifecycle;

namespace {

int objectCount = 0;

template <class Test>
void Collect(Object& object, Inactive inactive, const Test& test, std::vector<Ref<Object>>& found) {
    // Returning here hides the whole subtree, so children that are active themselves are not found
    // below an inactive object.
    if (inactive == Inactive::Skip && !object.IsActiveSelf()) return;
    if (test(object)) found.emplace_back(object);
    for (int i = 0; i < object.ChildCount(); ++i) Collect(object.Child(i), inactive, test, found);
}

template <class Test>
std::vector<Ref<Object>> CollectFromScene(Inactive inactive, const Test& test) {
    std::vector<Ref<Object>> found;
    for (Object* root : Lifecycle::Roots()) Collect(*root, inactive, test, found);
    return found;
}

// Matches whole names from the end upwards. For "A/B" and an object B below A, cutting "B" leaves
// "A/", and the parent is then tried with "A". For "XB" the rest is "X", which has no slash at its
// end, so B does not match.
bool PathEndsWith(const Object& object, std::string_view path) {
    if (!path.ends_with(object.Name())) return false;
    path.remove_suffix(object.Name().size());
    if (path.empty()) return true;
    return path.ends_with('/') && object.Parent() && PathEndsWith(*object.Parent(), path.substr(0, path.size() - 1));
}

}  // namespace

void detail::Search(const Object* from, Scope scope, Inactive inactive, Visitor visit, void* result) {
    Lifecycle::Search(from, scope, inactive, visit, result);
}

Object::Object(std::string name) : ownTransform(*this), name(std::move(name)) {
    ++objectCount;
}

Object::~Object() {
    --objectCount;
}

Object& Object::Create(std::string name) {
    Object& root = *new Object(std::move(name));
    Lifecycle::AddRoot(root);
    return root;
}

Object& Object::AddChild(std::string childName, Vec3 localPosition) {
    Object& child = *new Object(std::move(childName));
    child.parent = this;
    child.ownTransform.parent = &ownTransform;
    child.ownTransform.localPosition = localPosition;
    // Copied without a Refresh, as a new child has no components to wake.
    child.active = active;
    children.push_back(&child);
    ownTransform.ForgetDescendants();
    NotifyChildrenChanged();
    return child;
}

void Object::Attach(Component* component, detail::ComponentTraits traits) {
    Lifecycle::Adopt(*this, *component, traits);
}

std::string Object::Path() const {
    return parent ? parent->Path() + '/' + name : name;
}

void Object::SetLayer(int value) {
    if (std::exchange(layer, value) == value) return;
    // By index, since a callback may attach a component and make the vector grow.
    for (std::size_t i = 0; i < components.size(); ++i) components[i]->OnLayerChanged();
}

void Object::SetLayerWithChildren(int value) {
    SetLayer(value);
    for (Object* child : children) child->SetLayerWithChildren(value);
}

void Object::SetActive(bool value) {
    // The flag can change without any callback: below an inactive parent, or while held, the
    // object stays inactive either way.
    if (std::exchange(activeSelf, value) != value) Lifecycle::Refresh({this});
}

Object& Object::Root() const {
    return parent ? parent->Root() : object();
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

void Object::SetParent(const Ref<Object>& newParent, Keep keep) {
    Object* const next = newParent.Get();
    if (next == parent) return;
    // Tested before anything changes, so a throw leaves the tree as it was. A loop of parents
    // would make upward walks such as Path and IsDoomed endless.
    if (next && next->IsWithin(*this)) throw std::logic_error(Path() + " cannot be placed below itself");
    // World values have to be read while the old parent is still linked.
    const Pose pose = ownTransform.WorldPose();
    Vec3 scale = ownTransform.WorldScale();

    Object* const previous = std::exchange(parent, next);
    std::erase(previous ? previous->children : Lifecycle::Roots(), this);
    (next ? next->children : Lifecycle::Roots()).push_back(this);
    if (previous) previous->ownTransform.ForgetDescendants();
    if (next) next->ownTransform.ForgetDescendants();
    // A real move clears this even when the object becomes a root, so DestroyScene then takes it
    // unless it is marked again.
    persistent = false;
    ownTransform.parent = next ? &next->ownTransform : nullptr;
    ownTransform.Invalidate();
    if (keep == Keep::WorldPose) {
        const Vec3 above = next ? next->ownTransform.WorldScale() : Vec3::One;
        // A world scale of 6 below a parent scaled by 2 gives a local 3. Where the parent's scale
        // is 0, dividing by 1 avoids infinities.
        for (int axis = 0; axis < 3; ++axis) scale[axis] /= above[axis] == 0 ? 1 : above[axis];
        ownTransform.SetPose(pose);
        ownTransform.SetLocalScale(scale);
    }

    if (previous) previous->NotifyChildrenChanged();
    if (next) next->NotifyChildrenChanged();
    // The whole subtree hears of its new place before Refresh wakes it or puts it to sleep.
    NotifyTree(&Component::OnParentChanged);
    Lifecycle::Refresh({this});
}

void Object::NotifyChildrenChanged() {
    for (std::size_t i = 0; i < components.size(); ++i) components[i]->OnChildrenChanged();
}

void Object::NotifyTree(void (Component::*callback)()) {
    for (Component* component : Lifecycle::ComponentsOf({this})) (component->*callback)();
}

std::vector<Ref<Object>> Object::Children() const {
    return {children.begin(), children.end()};
}

int Object::SiblingIndex() const {
    return IndexOf(parent ? parent->children : Lifecycle::Roots(), this);
}

void Object::SetSiblingIndex(int index) {
    std::vector<Object*>& siblings = parent ? parent->children : Lifecycle::Roots();
    std::erase(siblings, this);
    // The object is already out, so the index counts the other siblings: in A, B, C, moving A to 2
    // gives B, C, A. Larger values clamp to the same place, which SetAsLastSibling relies on.
    siblings.insert(siblings.begin() + Clamp(index, 0, Count(siblings)), this);
    if (parent) {
        parent->ownTransform.ForgetDescendants();
        parent->NotifyChildrenChanged();
    }
}

void Object::SetAsLastSibling() {
    SetSiblingIndex(Count(parent ? parent->children : Lifecycle::Roots()));
}

Ref<Object> Object::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (Object* child : children) {
        if (child->name != path.substr(0, slash)) continue;
        if (slash == path.npos) return child;
        // Siblings may share a name: if the first A has no B, the search for "A/B" goes on to the
        // next A.
        if (Ref<Object> found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Ref<Object> Object::FindDescendant(std::string_view descendantName) const {
    for (Object* child : children) {
        if (child->name == descendantName) return child;
        // Depth first, so a match deep below an earlier child wins over a later direct child.
        if (Ref<Object> found = child->FindDescendant(descendantName)) return found;
    }
    return nullptr;
}

void Object::Destroy() {
    Lifecycle::Doom(*this);
}

void Object::DestroyAfter(float seconds) {
    detail::Scheduler::CallAfter(*this, seconds, [this] { Destroy(); }, {});
}

void Object::DestroyChildren() {
    // Destroy only queues, so the list does not change under the loop, and the children stay in
    // place until DestroyDoomed.
    for (Object* child : children) child->Destroy();
}

bool Object::IsDoomed() const {
    // Doom marks just the top of a tree, hence the look upwards. A child moved out to a parent
    // that is not doomed is thereby spared.
    return doomed || (parent && parent->IsDoomed());
}

Ref<Object> FindObject(std::string_view nameOrPath, Inactive inactive) {
    // Gathers all matches in the scene and takes the first in tree order.
    const std::vector<Ref<Object>> found = FindObjects(nameOrPath, inactive);
    return found.empty() ? nullptr : found.front();
}

std::vector<Ref<Object>> FindObjects(std::string_view nameOrPath, Inactive inactive) {
    return CollectFromScene(inactive, [&](const Object& object) { return PathEndsWith(object, nameOrPath); });
}

std::vector<Ref<Object>> FindObjectsWithTag(std::string_view tag) {
    return CollectFromScene(Inactive::Skip, [&](const Object& object) { return object.HasTag(tag); });
}

std::vector<Ref<Object>> RootObjects() {
    return {Lifecycle::Roots().begin(), Lifecycle::Roots().end()};
}

int ObjectCount() {
    return objectCount;
}

}  // namespace engine
