// A Renderer is anything that shows in the scene: a mesh drawn with one material for each of its sub-meshes.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/PropertyBlock.h"

namespace engine {

enum class ShadowCasting { Off, On, ShadowsOnly };

class Renderer : public Component {
public:
    // The enabled ones, in no particular order.
    static const std::vector<Renderer*>& Active();

    // Shared with whoever else uses them. A null slot is not drawn.
    std::vector<MaterialPtr> materials;
    ShadowCasting shadowCasting = ShadowCasting::On;  // blended materials and decals cast none
    bool receiveShadows = true;
    MeshPtr shadowMesh;             // a cheaper stand-in that casts the shadow, whatever the materials
    float drawDistance = Infinity;  // m from its bounds, times the level-of-detail bias

    MaterialPtr SharedMaterial(int slot = 0) const;
    void SetSharedMaterial(MaterialPtr material, int slot = 0);
    // Replaces the slot's material by a copy of its own, once. Null for an empty slot.
    MaterialPtr OwnMaterial(int slot = 0);

    // The whole renderer's block lies over the materials, and a slot's block over that. Setting replaces.
    const PropertyBlock& Block() const { return block; }
    const PropertyBlock& Block(int slot) const;
    void SetBlock(PropertyBlock value) { block = std::move(value); }
    void SetBlock(PropertyBlock value, int slot);
    // For changing one value in place: EditBlock().SetColor("_BaseColor", color).
    PropertyBlock& EditBlock() { return block; }

    // Empty when there is nothing to draw.
    const Bounds& WorldBounds();
    // Whether it is within the view of an enabled camera, whether or not frames are being drawn.
    bool IsVisible();
    // Whether it has moved or changed shape in the last second. Such things stay out of the far shadows, which are
    // kept.
    bool IsMoving() const;
    bool IsHiddenByLod() const { return hiddenByLod; }

    // The mesh as it is now; null for none.
    virtual const Mesh* CurrentMesh() = 0;
    // The same, for renderers that turn their triangles to the viewer.
    virtual const Mesh* MeshFacing(const Pose& /*eye*/) { return CurrentMesh(); }
    virtual const Mat4& MeshToWorld() const { return transform().Matrix(); }
    // For a caller about to cull many renderers: asks early for the memory that measuring the mesh reads first.
    virtual void PrefetchMesh() const {}

    void OnEnable() override;
    void OnDisable() override;

protected:
    static constexpr Mat4 WorldSpace{};

    virtual Bounds MeshBounds();

private:
    friend class LodGroup;

    PropertyBlock block;
    std::vector<PropertyBlock> slotBlocks;
    std::vector<std::weak_ptr<Material>> ownMaterials;
    Bounds meshBounds;
    Bounds worldBounds;
    std::uint32_t boundsVersion = 0;
    float lastMoved = -Infinity;
    std::size_t activeIndex = 0;
    bool hiddenByLod = false;
};

}  // namespace engine
