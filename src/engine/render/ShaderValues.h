// The shaders that a material can use, and the values that they take.
#pragma once

#include <array>
#include <string_view>

#include "engine/math/Vector.h"

namespace engine {

class Texture;

enum class Shader {
    // _BaseColor, _BaseMap, _BaseMap_ST, _Smoothness (0), _Metallic, _EmissionColor, _Cutoff. Any smoothness adds the
    // sun's highlight and the sky's reflection; on an opaque material the texture's alpha scales it, which is how the
    // windows of a facade shine and its wall does not. Emission is multiplied by the surface's colour.
    // It takes _Face_Color_1 and _Face as its colour and texture too.
    Lit,
    // _BaseColor = _Face_Color_1, _Face_Color_2, _Dual_On, _Metallic, _Smoothness = _Specular, _CoatMask = _Coat,
    // _CoatSmoothness, _Ao, the pattern _Face = _DetailMap tiled by _Face_ST, and the vinyl _Skin = _BaseMap, laid on
    // by its alpha while _IsSkin = _UseSkin is 1. With _Dual_On the second colour shows where the pattern is dark, or,
    // without a pattern, where the body turns away; otherwise the pattern multiplies the first colour.
    CarPaint,
    // _BaseColor, whose alpha is the tint's strength. Reflects the sky.
    Glass,
    // Lenses in their vertex colour, each lit by the intensity (0..5) that its LampUv picks: LowBeamIntensity,
    // HighBeamIntensity, BrakeIntensity, ReverseIntensity, RightIndicatorIntensity, LeftIndicatorIntensity.
    Lamp,
    // _BaseColor, _BaseMap, _BaseMap_ST, _Cutoff. Shows its colours as they are, under the haze.
    Unlit,
    // As Unlit, blended; without a texture a quad shows a soft round blob: smoke, glows, contact shadows.
    Particle,
    // _BaseColor, _BaseMap with a distance field in its alpha (0.5 on the outline).
    Text,
    ShadowCaster,
};

// A tail lamp glows with the low beam and burns with the brake.
enum class LampKind { Unpowered, LowBeam, HighBeam, Brake, Reverse, RightIndicator, LeftIndicator, Tail, AlwaysLit };

// The texture coordinate that makes a vertex part of that lamp.
inline Vec2 LampUv(LampKind kind) {
    return {static_cast<float>(kind) + 0.5f, 0.5f};
}

// Everything a draw hands to its shader. assets/shaders/material.glsl names the same positions.
struct ShaderValues {
    enum Row {
        Color1,
        Color2,
        Emission,
        BaseTiling,
        PatternTiling,
        Finish,
        Switches,
        Beams,
        Indicators,
        Flags,
        RowCount
    };
    enum Map { BaseMap, PatternMap, OcclusionMap, MapCount };

    bool operator==(const ShaderValues&) const = default;

    std::array<Vec4, RowCount> rows{};
    std::array<const Texture*, MapCount> maps{};
};

// Where a property name lands in ShaderValues.
struct ShaderProperty {
    enum class Kind { Vector, Float, Texture };

    static const ShaderProperty* Find(std::string_view name);

    bool IsIn(Shader shader) const { return (shaders >> static_cast<int>(shader) & 1) != 0; }
    Vec4 Read(const ShaderValues& values) const;
    void Write(ShaderValues& values, Vec4 value, const Texture* texture) const;

    std::string_view name;
    unsigned shaders;
    Kind kind;
    int index;
    int component = 0;
};

}  // namespace engine
