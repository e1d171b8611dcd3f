/*
 * Draws a view in a fixed order, since each step needs what the one before it left. Gathering
 * comes first and paints missing textures; the shadow maps follow, because the uniforms include
 * their matrices; only then is the target bound and filled with solid batches, the sky and blended
 * batches. For each batch, the material's values are completed first and then decide the program,
 * the textures and the state. The shadow strength is set along with the uniforms and read again
 * for every batch.
 */
#include "engine/render/gl/ScenePass.h"

#include <algorithm>

#include "engine/core/Profiler.h"
#include "engine/render/LinearLight.h"

namespace engine::gl {
namespace {

constexpr int CloudMapSize = 256;
constexpr float CloudBrightness = 1.5f;
constexpr float OffsetPerDecalLayer = -0.6f;

// Noise that tiles: four copies, each fading out toward the edges that it does not meet.
float TilingNoise(Vec2 uv, float cells) {
    // At uv.x = 0 only the copy shifted by 1 counts, and at uv.x = 1 only the unshifted one; both
    // look the noise up at 1, so opposite edges match. Subtracting 0.5 centres the noise on zero,
    // so that the division below scales its contrast and not its mean.
    const auto at = [&](float dx, float dy) { return Noise((uv.x + dx) * cells + 7, (uv.y + dy) * cells + 3) - 0.5f; };
    const float mixed = Lerp(Lerp(at(1, 1), at(0, 1), uv.x), Lerp(at(1, 0), at(0, 0), uv.x), uv.y);
    // Averaging unlike copies flattens them, most of all in the middle. There the four weights are
    // 0.25 and the root is 0.5, which doubles the contrast; at a corner one copy has weight 1 and
    // the root is 1.
    return mixed / std::sqrt((Square(uv.x) + Square(1 - uv.x)) * (Square(uv.y) + Square(1 - uv.y)));
}

void PaintClouds(PixelBuffer& map) {
    map.Paint([](Vec2 uv) {
        const float detail = TilingNoise(uv, 13) * 0.3f + TilingNoise(uv, 31) * 0.16f;
        return Color{0.5f + TilingNoise(uv, 5) * 0.7f + detail, 0.55f + detail * 2, 0};
    });
}

bool IsLit(const SceneView& view, const Bounds& bounds) {
    return std::any_of(view.pointLights.begin(), view.pointLights.end(), [&](const SceneView::PointLight& light) {
        // Measured to the nearest point of the bounds, so a large object counts as lit when just
        // one end of it is in range.
        return Distance(bounds.ClosestPoint(light.position), light.position) < light.range;
    });
}

void AddRenderer(DrawList& list, Renderer& renderer, const SceneView& view) {
    const Bounds& bounds = renderer.WorldBounds();
    const Vec3 eye = view.viewpoint.pose.position;
    DrawItem item{.mesh = renderer.MeshFacing(view.viewpoint.pose),
                  .pointLights = IsLit(view, bounds),
                  .receiveShadows = renderer.receiveShadows,
                  .meshToWorld = &renderer.MeshToWorld(),
                  .distance = Distance(bounds.Center(), eye),
                  .owner = renderer.Id(),
                  .bounds = bounds};
    // Materials without a submesh and submeshes without a material are both left out.
    const int slots = static_cast<int>(std::min(renderer.materials.size(), item.mesh->subMeshes.size()));
    for (item.subMesh = 0; item.subMesh < slots; item.subMesh++) {
        item.material = renderer.materials[item.subMesh].get();
        if (!item.material || item.material->shader == Shader::ShadowCaster) continue;
        if (item.mesh->subMeshes[item.subMesh].empty()) continue;
        item.values = list.ValuesOf(renderer, item.subMesh);
        // Painting a texture may itself draw, so it must not happen in the middle of the pass.
        for (const Texture* texture : item.values->maps) {
            if (texture && !texture->IsPainted()) texture->Pixels();
        }
        list.Add(item);
    }
}

DrawList Gather(const SceneView& view) {
    const ProfilerMarker marker("Draw: sort");
    const Frustum frustum(view.viewpoint.WorldToClip());
    DrawList list;
    for (Renderer* renderer : view.renderers) {
        // What casts shadows only is left to the shadow pass, which goes through the view's
        // renderers itself.
        if (renderer->shadowCasting != ShadowCasting::ShadowsOnly && frustum.Touches(renderer->WorldBounds())) {
            AddRenderer(list, *renderer, view);
        }
    }
    list.Finish();
    return list;
}

// The cheapest program that shows these values. Where no shadow `shades` the draw, the plain lit program need not
// look the sun up in the shadow maps. What lies that far is seldom near a point light, and the other programs are
// rarely seen there: they keep the one program each, which saves building and keeping more.
std::pair<Program, unsigned> ProgramFor(const DrawItem& item, const ShaderValues& values, bool shaded) {
    const Material& material = *item.material;
    const unsigned unshadowed = FeatureIf(!shaded && !item.pointLights, Unshadowed);
    const unsigned textured = FeatureIf(values.maps[ShaderValues::BaseMap], Textured);
    const unsigned cutout = FeatureIf(material.blend == BlendMode::Cutout, Cutout);
    const unsigned blended = FeatureIf(material.IsBlended(), Blended);
    const unsigned lights = FeatureIf(item.pointLights, PointLights);
    const Vec4 finish = values.rows[ShaderValues::Finish];
    const bool shines = finish.x > 0 || finish.y > 0 || values.rows[ShaderValues::Emission].XYZ() != Vec3::Zero;
    switch (material.shader) {
        case Shader::CarPaint: {
            // One Textured bit covers both the vinyl and the occlusion map, so either switches it
            // on. A base map alone does not: its switch must be above 0 too.
            const bool vinyl = textured && values.rows[ShaderValues::Switches].y > 0;
            return {Program::CarPaint, FeatureIf(vinyl || values.maps[ShaderValues::OcclusionMap], Textured) |
                                           FeatureIf(values.maps[ShaderValues::PatternMap], Patterned) | Paint |
                                           lights};
        }
        case Shader::Glass: return {Program::Glass, 0};
        case Shader::Lamp: return {Program::Lamp, LampLenses};
        case Shader::Unlit: return {Program::Unlit, textured | cutout | blended};
        // A particle without a texture falls back to the Blob variant.
        case Shader::Particle: return {Program::Unlit, (textured ? textured : Blob) | Blended};
        case Shader::Text: return {Program::Unlit, DistanceField | Blended};
        default: return {Program::Lit, textured | cutout | lights | FeatureIf(shines, Glossy) | unshadowed};
    }
}

ShaderValues FinalValues(const DrawItem& item, float shadowStrength) {
    // A copy, because the item only points at values that it does not own.
    ShaderValues values = *item.values;
    const Material& material = *item.material;
    auto& maps = values.maps;
    if (material.shader == Shader::Lit && maps[ShaderValues::PatternMap]) {
        // From here on a lit material's pattern takes the place of its base map, so ProgramFor
        // must be given these values and not the item's own.
        maps[ShaderValues::BaseMap] = maps[ShaderValues::PatternMap];
    }
    if (!maps[ShaderValues::BaseMap]) values.rows[ShaderValues::Switches].y = 0;
    // A blended receiver under a strength of 0.8 gets 0.8 and 0 in the last two places; an opaque
    // one that receives no shadows gets 0 and 1.
    values.rows[ShaderValues::Flags] = {static_cast<float>(material.fog), item.receiveShadows ? shadowStrength : 0,
                                        static_cast<float>(!material.IsBlended())};
    return values;
}

}  // namespace

ScenePass::ScenePass(Device& device)
    : device(device),
      shadows(device),
      clouds(Texture::Generate(CloudMapSize, CloudMapSize, PaintClouds, {.mipmaps = false})) {
    // The first sky would otherwise wait for them.
    clouds->PaintInBackground();
}

void ScenePass::Draw(const SceneView& view, RenderTarget& target, PixelSize size, const Action& between) {
    // The list must be complete before anything is bound, since painting a texture can change what
    // is drawn into.
    const DrawList list = Gather(view);
    {
        const ProfilerMarker marker("Draw: shadows");
        shadows.Draw(view);
    }
    const ProfilerMarker marker("Draw: scene");
    target.Begin(size);
    device.ClearDepth();
    // Under a sky the colour is not cleared, as the sky fills whatever the solid batches leave
    // open.
    if (view.background == Background::SolidColor) device.Clear(view.backgroundColor);
    SetUniforms(view);
    device.UploadInstances(list);
    struct Interleaving {
        // The callback refers to locals of Draw, so it is removed however Draw is left.
        ~Interleaving() { device.betweenFlushes = nullptr; }
        Device& device;
    } interleaving{device};
    if (between) {
        device.betweenFlushes = [&] {
            between();
            // Other drawing may have changed the framebuffer, the viewport and the uniform
            // binding. The size is the same as before, so the picture drawn so far is kept.
            target.Begin(size);
            glBindBufferBase(GL_UNIFORM_BUFFER, 0, uniforms);
        };
    }

    const auto& batches = list.Batches();
    auto batch = batches.begin();
    const auto draw = [&](const DrawList::Batch& each) {
        // The maps are asked last: without sun shadows the strength is 0, and they were not
        // renewed for this view.
        DrawBatch(each, each.item.receiveShadows && shadowStrength > 0 && shadows.MayShade(each.bounds));
    };
    // Both loops advance one iterator and rely on the finished list having its blended batches
    // last. Each batch is thus drawn once, with the sky in between.
    for (; batch != batches.end() && !batch->item.material->IsBlended(); ++batch) draw(*batch);
    if (view.background == Background::Sky) DrawSky(view);
    for (; batch != batches.end(); ++batch) draw(*batch);
}

void ScenePass::Prepare(const Material& material, bool pointLights, RenderTarget& scratch) {
    static const MeshPtr speck = Mesh::Create({{{0, 0, 1}}, {{0, 1, 1}}, {{1, 0, 1}}}, {0, 1, 2});
    const Mat4 inPlace;
    DrawList list;
    list.Add({speck.get(), 0, &material, &material.Values(), pointLights, false, true, &inPlace});
    list.Finish();
    if (!material.IsBlended()) shadows.Prepare(list);
    scratch.Begin({1, 1});
    SetUniforms({});
    device.UploadInstances(list);
    preparing = true;
    // Builds the variants with and without the shadow lookup. With point lights both rounds choose
    // the same program, since ProgramFor then never sets Unshadowed.
    for (const bool shaded : {true, false}) DrawBatch(list.Batches().front(), shaded);
    preparing = false;
}

void ScenePass::SetUniforms(const SceneView& view) {
    shadowStrength = view.sun.shadows == LightShadows::None ? 0 : view.sun.shadowStrength;
    // Copies the shadow matrices, so in Draw this has to follow the shadow pass.
    const SceneUniforms values(view, shadows.Uniforms());
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, uniforms);
    // Binding the indexed slot also binds the general target that this call fills. Giving the
    // buffer new storage leaves draws already issued with their old values.
    glBufferData(GL_UNIFORM_BUFFER, sizeof values, &values, GL_STREAM_DRAW);
}

void ScenePass::DrawBatch(const DrawList::Batch& batch, bool shaded) {
    const Material& material = *batch.item.material;
    const ShaderValues values = FinalValues(batch.item, shadowStrength);
    auto [program, features] = ProgramFor(batch.item, values, shaded);
    // Both give the same pixels, so the first frames need not wait for the program that skips the lookup: it is
    // taken up once it has been prepared.
    if ((features & Unshadowed) && !preparing && !device.programs.IsBuilt(program, features)) features &= ~Unshadowed;
    device.programs.Use(program, features, values.rows);
    // The unit doubles as the index into the maps, which holds for the first three units only.
    const auto bind = [&](TextureUnit unit) { device.Bind(unit, values.maps[unit], TextureUse::Scene); };
    if (features & (Textured | DistanceField)) bind(BaseUnit);
    if (features & Patterned) bind(PatternUnit);
    if (program == Program::CarPaint && (features & Textured)) bind(OcclusionUnit);
    // Blended surfaces leave depth alone, so they do not hide one another. Each decal layer adds
    // -0.6 to the offset: layer 2 gets -1.2, layer 0 none.
    device.SetState({.blend = material.blend,
                     .writesDepth = !material.IsBlended(),
                     .faces = material.doubleSided ? DrawState::Faces::Both : DrawState::Faces::Front,
                     .mirrored = batch.item.mirrored,
                     .depthOffset = OffsetPerDecalLayer * static_cast<float>(material.decalLayer)});
    device.Draw(batch);
}

void ScenePass::DrawSky(const SceneView& view) {
    const Quat rotation = view.viewpoint.pose.rotation;
    const Vec2 half = view.viewpoint.HalfSize();
    // The view's axes, with right and up scaled to half the view's size. The camera's position is
    // not passed, so moving it does not shift the sky.
    const Vec4 values[] = {Extended(rotation * Vec3::Forward), Extended(rotation * Vec3::Right * half.x),
                           Extended(rotation * Vec3::Up * half.y),
                           Extended(LinearLight(view.atmosphere.cloud) * (CloudBrightness * view.atmosphere.exposure),
                                    view.atmosphere.cloudCover)};
    device.programs.Use(Program::Sky, 0, values);
    device.Bind(BaseUnit, clouds.get(), TextureUse::Screen);
    // Depth stays as the solid batches left it, for the blended ones that follow.
    device.SetState({.writesDepth = false, .faces = DrawState::Faces::Both});
    device.DrawScreenTriangle();
}

}  // namespace engine::gl
