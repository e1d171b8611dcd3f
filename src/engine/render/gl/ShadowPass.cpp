#include "engine/render/gl/ShadowPass.h"

#include <algorithm>

namespace engine::gl {
namespace {

constexpr int MapSize = 1024;
constexpr int MaxCascades = QualitySettings::MaxShadowCascades;
// Shares of the shadow distance, by the number of cascades.
constexpr float RadiusShares[MaxCascades][MaxCascades] = {{0.24f}, {0.125f, 0.62f}, {0.09f, 0.28f, 0.75f}};
constexpr float SmallestRadius = 10;  // m
constexpr float AheadShare = 0.62f;   // of its radius that a cascade lies ahead of the camera
constexpr float DepthReach = 1200;    // m to either side
constexpr float DepthStep = 400;      // m that the camera may travel along the rays before all is drawn again
constexpr float DriftShare = 0.14f;   // of its radius that a kept cascade may lag
constexpr int OldestCascade = 45;     // frames
constexpr float SmallestCasterShare = 0.02f;
constexpr float SlopeOffset = 1.6f;
// Seen from a low sun the ground is foreshortened, so a cascade need not be as tall as it is wide. This share of the
// height saved is kept for what stands on the ground.
constexpr float Headroom = 0.3f;
constexpr float LowestCaster = 0.3f;  // m
// The shaders look a point up a little off its surface, and interpolate it with some rounding.
constexpr float LookupReach = 0.1f;    // m
constexpr float LookupMargin = 0.02f;  // of a cascade's half width

float TexelSize(float radius) {
    return 2 * radius / MapSize;
}

// Roads and pavements would fill the map and shade nothing.
bool IsGround(const Bounds& bounds) {
    return bounds.Size().y < LowestCaster && bounds.max.y < LowestCaster;
}

// The bounds with all that they can shade, taking the ground to be not far below.
Bounds WithShadow(Bounds bounds, Vec3 rays) {
    const float height = bounds.max.y - std::min(bounds.min.y, 0.0f) + 1;
    const Vec3 fall = rays * (height / std::max(-rays.y, 0.1f));
    bounds.Include(Bounds{bounds.min + fall, bounds.max + fall});
    return bounds;
}

// Casters share these, so that one mesh in many colours is still one draw. A stand-in casts with its far side, or it
// would shade what it stands in for wherever it is a little larger.
const Material& CasterMaterial(bool standIn) {
    static const Material farSide(Shader::ShadowCaster);
    static const Material bothSides(Shader::Lit);
    return standIn ? farSide : bothSides;
}

void AddCaster(DrawList& list, Renderer& renderer) {
    const bool standIn = renderer.shadowMesh || renderer.shadowCasting == ShadowCasting::ShadowsOnly;
    DrawItem item{.mesh = renderer.shadowMesh ? renderer.shadowMesh.get() : renderer.CurrentMesh(),
                  .subMesh = CombineEntry::AllSubMeshes,
                  .material = &CasterMaterial(standIn),
                  .meshToWorld = &renderer.MeshToWorld()};
    if (!item.mesh) return;
    const auto isSolid = [](const MaterialPtr& material) {
        return material && material->blend == BlendMode::Opaque && material->decalLayer == 0;
    };
    const int slots = static_cast<int>(std::min(renderer.materials.size(), item.mesh->subMeshes.size()));
    const bool allSolid = slots == std::ssize(item.mesh->subMeshes) &&
                          std::all_of(renderer.materials.begin(), renderer.materials.end(), isSolid);
    if (standIn || allSolid) return list.Add(item);

    for (item.subMesh = 0; item.subMesh < slots; item.subMesh++) {
        const MaterialPtr& material = renderer.materials[item.subMesh];
        const bool cutout = material && material->blend == BlendMode::Cutout && material->decalLayer == 0;
        item.material = cutout ? material.get() : &CasterMaterial(false);
        if (cutout || isSolid(material)) list.Add(item);
    }
}

}  // namespace

ShadowPass::ShadowPass(Device& device) : device(device) {
    glActiveTexture(GL_TEXTURE0 + ShadowUnit);
    glBindTexture(GL_TEXTURE_2D_ARRAY, maps);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    SetFilter(LightShadows::Soft);
    MakeRoomFor(QualitySettings().shadowCascades);
}

void ShadowPass::MakeRoomFor(int count) {
    if (count <= layers) return;
    layers = count;
    glActiveTexture(GL_TEXTURE0 + ShadowUnit);
    glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_DEPTH_COMPONENT32F, MapSize, MapSize, layers, 0, GL_DEPTH_COMPONENT,
                 GL_FLOAT, nullptr);
    Invalidate();
}

void ShadowPass::Draw(const SceneView& view) {
    if (view.sun.shadows == LightShadows::None) return SetFilter(LightShadows::Soft);
    Aim(view);
    const int count = view.shadowFocus ? 1 : Clamp(QualitySettings::Current().shadowCascades, 1, MaxCascades);
    MakeRoomFor(count);
    bool renewedOne = false;
    for (int index = 0; index < count; index++) {
        Cascade& kept = cascades[index];
        const Cascade wanted = Wanted(view, index, count);
        const float drift = Distance(kept.center, wanted.center) / wanted.radius;
        const bool useless = index == 0 || kept.radius != wanted.radius || drift > 3 * DriftShare;
        const bool due = ++kept.age > OldestCascade || drift > DriftShare;
        if (!useless && (!due || renewedOne)) continue;
        renewedOne |= index > 0;
        kept = wanted;
        DrawCascade(view, index);
    }
    Publish(count);
    SetFilter(view.sun.shadows);
}

void ShadowPass::Aim(const SceneView& view) {
    const Vec3 middle = view.shadowFocus ? view.shadowFocus->Center() : view.viewpoint.pose.position;
    const float depth = Dot(middle, view.sun.rotation * Vec3::Forward);
    const float rise = std::abs((view.sun.rotation * Vec3::Forward).y);
    tallness = view.shadowFocus ? 1 : Lerp(rise, 1, Headroom);
    if (sunRotation == view.sun.rotation && std::abs(depth - depthCenter) < DepthStep) return;
    sunRotation = view.sun.rotation;
    depthCenter = depth;
    Invalidate();
}

ShadowPass::Cascade ShadowPass::Wanted(const SceneView& view, int index, int count) const {
    const Pose& eye = view.viewpoint.pose;
    float radius = std::max(view.atmosphere.shadowDistance * RadiusShares[count - 1][index], SmallestRadius);
    Vec3 middle = eye.position + eye.rotation * Vec3::Forward * (radius * AheadShare);
    if (view.shadowFocus) {
        // With room for the fading rim.
        radius = view.shadowFocus->Extents().Length() * 1.2f + TinyLength;
        middle = view.shadowFocus->Center();
    }
    // Moving by whole texels keeps the shadows' edges from crawling.
    const float texel = TexelSize(radius);
    const Vec3 place = sunRotation.Inverse() * middle / texel;
    return {Vec2{Round(place.x), Round(place.y / tallness)} * texel, radius};
}

Mat4 ShadowPass::WorldToClip(const Cascade& cascade) const {
    const Vec3 origin = sunRotation * Vec3{cascade.center.x, cascade.center.y * tallness, depthCenter};
    const Lens lens{.nearClip = -DepthReach,
                    .farClip = DepthReach,
                    .orthographic = true,
                    .orthographicSize = cascade.radius * tallness};
    return Viewpoint{{origin, sunRotation}, lens, 1 / tallness}.WorldToClip();
}

void ShadowPass::DrawCascade(const SceneView& view, int index) {
    const Cascade& cascade = cascades[index];
    const Mat4 worldToShadow = WorldToClip(cascade);
    const Frustum covered(worldToShadow);
    const Frustum seen(view.viewpoint.WorldToClip());
    const Vec3 rays = sunRotation * Vec3::Forward;

    DrawList list;
    for (Renderer* renderer : view.renderers) {
        if (renderer->shadowCasting == ShadowCasting::Off) continue;
        const Bounds& bounds = renderer->WorldBounds();
        if (!covered.Touches(bounds) || bounds.Size().Length() < cascade.radius * SmallestCasterShare) continue;
        if (!view.shadowFocus && IsGround(bounds)) continue;
        if (index == 0 ? seen.Touches(WithShadow(bounds, rays)) : !renderer->IsMoving()) AddCaster(list, *renderer);
    }
    list.Finish();

    Submit(list, worldToShadow, index);
}

void ShadowPass::Submit(const DrawList& list, const Mat4& worldToShadow, int layer) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTextureLayer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, maps, 0, layer);
    glViewport(0, 0, MapSize, MapSize);
    device.ClearDepth();
    const RenderStats before = device.stats;
    device.UploadInstances(list);
    // Handed over in parts, a map whose casters crowd into a few of its tiles would leave most of the rasteriser's
    // threads waiting at the end of each part for the one that fills the busiest tile.
    device.HoldFlushes(true);
    struct Holding {
        ~Holding() { device.HoldFlushes(false); }
        Device& device;
    } holding{device};
    for (const DrawList::Batch& batch : list.Batches()) {
        const Material& material = *batch.item.material;
        const bool cutout = material.blend == BlendMode::Cutout;
        const bool standIn = material.shader == Shader::ShadowCaster;
        const auto& columns = worldToShadow.columns;
        const auto& rows = material.Values().rows;
        const Vec4 values[] = {columns[0],
                               columns[1],
                               columns[2],
                               columns[3],
                               rows[ShaderValues::BaseTiling],
                               rows[ShaderValues::Switches]};
        device.programs.Use(Program::Shadow, FeatureIf(cutout, Cutout), values);
        if (cutout) device.Bind(BaseUnit, material.Values().maps[ShaderValues::BaseMap], TextureUse::Scene);
        device.SetState({.faces = standIn ? DrawState::Faces::Back : DrawState::Faces::Both,
                         .mirrored = batch.item.mirrored,
                         .depthOffset = standIn ? 0 : SlopeOffset});
        device.Draw(batch);
    }
    device.stats.shadowDraws += device.stats.draws - before.draws;
    device.stats.shadowTriangles += device.stats.triangles - before.triangles;
}

bool ShadowPass::MayShade(const Bounds& bounds) const {
    if (bounds.IsEmpty()) return true;
    const Vec3 reach = Vec3::One * LookupReach;
    const Bounds first = Bounds{bounds.min - reach, bounds.max + reach}.Transformed(uniforms.worldToShadow);
    const Vec4& last = uniforms.lastCascade;
    const Vec2 low = first.min.XY() * last.z + Vec2{last.x, last.y};
    const Vec2 high = first.max.XY() * last.z + Vec2{last.x, last.y};
    const float edge = 1 + LookupMargin;
    return low.x < edge && high.x > -edge && low.y < edge && high.y > -edge;
}

void ShadowPass::Publish(int count) {
    const Cascade& first = cascades[0];
    const auto fromFirst = [&](int layer) {
        const Cascade& cascade = cascades[layer];
        const Vec2 offset = (first.center - cascade.center) / cascade.radius;
        return Vec4{offset.x, offset.y, first.radius / cascade.radius, static_cast<float>(layer)};
    };
    const Mat4 clipToDepth = Mat4::Compose({0, 0, 0.5f}, {}, {1, 1, 0.5f});
    uniforms = {clipToDepth * WorldToClip(first), fromFirst(std::min(1, count - 1)), fromFirst(count - 1)};
}

void ShadowPass::SetFilter(LightShadows kind) {
    const GLint filter = kind == LightShadows::Soft ? GL_LINEAR : GL_NEAREST;
    glActiveTexture(GL_TEXTURE0 + ShadowUnit);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, filter);
}

}  // namespace engine::gl
