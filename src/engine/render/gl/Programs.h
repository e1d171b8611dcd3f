// The shader programs, built from assets/shaders when first used.
#pragma once

#include <map>
#include <span>

#include "engine/math/Vector.h"
#include "engine/render/gl/GlName.h"

namespace engine::gl {

enum class Program { Lit, CarPaint, Glass, Lamp, Unlit, Shadow, Sky, Blur, Present, Overlay };

// Each is a macro that the shaders test.
enum Feature : unsigned {
    Textured = 1 << 0,
    Patterned = 1 << 1,
    Glossy = 1 << 2,
    Cutout = 1 << 3,
    Blended = 1 << 4,
    PointLights = 1 << 5,
    LampLenses = 1 << 6,
    DistanceField = 1 << 7,
    Blob = 1 << 8,
    Masked = 1 << 9,
    SmoothEdges = 1 << 10,
    Bloom = 1 << 11,
    Paint = 1 << 12,
    Unshadowed = 1 << 13,
};

constexpr unsigned FeatureIf(bool wanted, Feature feature) {
    return wanted ? feature : 0u;
}

// The first three are ShaderValues::Map.
enum TextureUnit { BaseUnit, PatternUnit, OcclusionUnit, ShadowUnit, UploadUnit };

class Programs {
public:
    // Selects the program and sets its `values`. A program that does not build is logged once and draws nothing.
    void Use(Program program, unsigned features, std::span<const Vec4> values);
    bool IsBuilt(Program program, unsigned features) const { return programs.contains({program, features}); }
    // For when the programs that the game is known to need are built: from then on the driver's compiler keeps its
    // caches only while it builds.
    void LetCompilerGo();

private:
    struct Linked {
        GlName name{GlName::Kind::Program};
        GLint valuesLocation = -1;
    };

    static void Link(Linked& linked, Program program, unsigned features);

    std::map<std::pair<Program, unsigned>, Linked> programs;
    const Linked* current = nullptr;
    bool keepsCompiler = true;
};

}  // namespace engine::gl
