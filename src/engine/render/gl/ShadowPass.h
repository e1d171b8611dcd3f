// The sun's shadow maps. The nearest cascade is drawn every frame; the others hold only what stands still, and are
// kept until the camera has moved on.
#pragma once

#include "engine/render/QualitySettings.h"
#include "engine/render/gl/Device.h"
#include "engine/render/gl/SceneUniforms.h"

namespace engine::gl {

class ShadowPass {
public:
    explicit ShadowPass(Device& device);

    // Leaves the maps bound for the scene's shaders.
    void Draw(const SceneView& view);
    // Gets the programs for these casters ready, in the cascade that is never kept.
    void Prepare(const DrawList& list) { Submit(list, {}, 0); }
    void Invalidate() { cascades = {}; }
    const ShadowUniforms& Uniforms() const { return uniforms; }
    // False for bounds wholly beyond the last cascade, where the shadows have faded out.
    bool MayShade(const Bounds& bounds) const;

private:
    // A rectangle across the sun's rays. Its height, and its centre's, are stretched to make it a square.
    struct Cascade {
        Vec2 center{};
        float radius = 0;  // m; 0 before it has been drawn
        int age = 0;       // frames
    };

    void MakeRoomFor(int count);
    void Aim(const SceneView& view);
    Cascade Wanted(const SceneView& view, int index, int count) const;
    void DrawCascade(const SceneView& view, int index);
    void Submit(const DrawList& list, const Mat4& worldToShadow, int layer);
    Mat4 WorldToClip(const Cascade& cascade) const;
    void Publish(int count);
    static void SetFilter(LightShadows kind);

    Device& device;
    GlName maps{GlName::Kind::Texture};
    GlName framebuffer{GlName::Kind::Framebuffer};
    std::array<Cascade, QualitySettings::MaxShadowCascades> cascades;
    int layers = 0;  // of the maps
    Quat sunRotation;
    float depthCenter = 0;
    float tallness = 1;
    ShadowUniforms uniforms{};
};

}  // namespace engine::gl
