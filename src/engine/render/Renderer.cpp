/*
 * Keeps the shared list of enabled renderers, the materials and blocks of each slot, and world
 * bounds that are measured on demand. Reading a slot that does not exist gives null or an empty
 * block, while writing one grows the list. IsMoving depends on calls to WorldBounds, which alone
 * notes a change.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

constexpr float SettleSeconds = 1;

std::vector<Renderer*> activeRenderers;

template <class T>
bool HasSlot(const std::vector<T>& slots, int slot) {
    return slot >= 0 && slot < std::ssize(slots);
}

// A negative slot is not grown and makes at() throw.
template <class T>
T& Grown(std::vector<T>& slots, int slot) {
    if (slot >= std::ssize(slots)) slots.resize(slot + 1);
    return slots.at(slot);
}

}  // namespace

const std::vector<Renderer*>& Renderer::Active() {
    return activeRenderers;
}

void Renderer::OnEnable() {
    activeIndex = activeRenderers.size();
    activeRenderers.push_back(this);
}

// Moves the last renderer into the gap, so removal takes constant time but changes the order. The
// moved one must learn its new index, or its own removal would take out another.
void Renderer::OnDisable() {
    activeRenderers.back()->activeIndex = activeIndex;
    activeRenderers[activeIndex] = activeRenderers.back();
    activeRenderers.pop_back();
}

MaterialPtr Renderer::SharedMaterial(int slot) const {
    return HasSlot(materials, slot) ? materials[slot] : nullptr;
}

void Renderer::SetSharedMaterial(MaterialPtr material, int slot) {
    Grown(materials, slot) = std::move(material);
}

MaterialPtr Renderer::OwnMaterial(int slot) {
    if (!SharedMaterial(slot)) return nullptr;
    std::weak_ptr<Material>& own = Grown(ownMaterials, slot);
    // The weak pointer remembers the copy without keeping it alive. Once another material is set
    // in the slot the two differ, and the next call clones again.
    if (own.lock() != materials[slot]) own = materials[slot] = materials[slot]->Clone();
    return materials[slot];
}

const PropertyBlock& Renderer::Block(int slot) const {
    static const PropertyBlock empty;
    return HasSlot(slotBlocks, slot) ? slotBlocks[slot] : empty;
}

void Renderer::SetBlock(PropertyBlock value, int slot) {
    Grown(slotBlocks, slot) = std::move(value);
}

Bounds Renderer::MeshBounds() {
    const Mesh* mesh = CurrentMesh();
    return mesh ? mesh->LocalBounds() : Bounds{};
}

const Bounds& Renderer::WorldBounds() {
    const Bounds local = MeshBounds();
    const std::uint32_t version = transform().Version();
    if (version == boundsVersion && local.min == meshBounds.min && local.max == meshBounds.max) return worldBounds;
    // The version is 0 until the first measurement, which therefore does not count as movement.
    if (boundsVersion != 0) lastMoved = Time::Now();
    boundsVersion = version;
    meshBounds = local;
    worldBounds = local.IsEmpty() ? local : local.Transformed(MeshToWorld());
    return worldBounds;
}

bool Renderer::IsMoving() const {
    return Time::Now() - lastMoved < SettleSeconds;
}

bool Renderer::IsVisible() {
    if (!IsActiveAndEnabled()) return false;
    for (const Camera* camera : Camera::Active()) {
        if ((camera->layers & LayerBit(object().Layer())) && camera->Sees(WorldBounds())) return true;
    }
    return false;
}

}  // namespace engine
