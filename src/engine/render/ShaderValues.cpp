/*
 * Maps property names to places in ShaderValues through one constant table. Find gives the table's
 * entry, IsIn tells whether a shader takes it, and Read and Write reach the row, component or map
 * that it names. Names that share a place are aliases, so the last one written shows.
 */
#include "engine/render/ShaderValues.h"

namespace engine {
namespace {

using enum ShaderValues::Row;
using enum ShaderValues::Map;
using Kind = ShaderProperty::Kind;

// ShaderProperty::IsIn shifts by the same enum position: Lit is 1, CarPaint 2, and _Cutoff's mask
// for Lit and Unlit is 1 + 16 = 17.
constexpr unsigned Bit(Shader shader) {
    return 1u << static_cast<int>(shader);
}

constexpr unsigned Lit = Bit(Shader::Lit), Paint = Bit(Shader::CarPaint), Lamp = Bit(Shader::Lamp);
constexpr unsigned Textured = Lit | Paint | Bit(Shader::Unlit) | Bit(Shader::Particle) | Bit(Shader::Text);
constexpr unsigned Colored = Textured | Lamp | Bit(Shader::Glass);

// The index counts in rows for vectors and floats but in maps for textures. The last number picks
// the component of a float and is left out elsewhere. Floats share rows: Finish holds metallic in
// x, smoothness in y, coat mask in z and coat smoothness in w.
constexpr ShaderProperty Properties[] = {
    {"_BaseColor", Colored, Kind::Vector, Color1},
    {"_Color", Colored, Kind::Vector, Color1},
    {"_Face_Color_1", Colored, Kind::Vector, Color1},
    {"_Graffiti_Color", Textured, Kind::Vector, Color1},
    {"_Face_Color_2", Paint, Kind::Vector, Color2},
    {"_EmissionColor", Lit, Kind::Vector, Emission},
    {"_BaseMap_ST", Textured, Kind::Vector, BaseTiling},
    {"_Face_ST", Paint, Kind::Vector, PatternTiling},
    {"_Metallic", Lit | Paint, Kind::Float, Finish, 0},
    {"_Smoothness", Lit | Paint, Kind::Float, Finish, 1},
    {"_Specular", Lit | Paint, Kind::Float, Finish, 1},
    {"_CoatMask", Paint, Kind::Float, Finish, 2},
    {"_Coat", Paint, Kind::Float, Finish, 2},
    {"_CoatSmoothness", Paint, Kind::Float, Finish, 3},
    {"_Dual_On", Paint, Kind::Float, Switches, 0},
    {"_UseSkin", Paint, Kind::Float, Switches, 1},
    {"_IsSkin", Paint, Kind::Float, Switches, 1},
    {"_Cutoff", Lit | Bit(Shader::Unlit), Kind::Float, Switches, 2},
    {"LowBeamIntensity", Lamp, Kind::Float, Beams, 0},
    {"HighBeamIntensity", Lamp, Kind::Float, Beams, 1},
    {"BrakeIntensity", Lamp, Kind::Float, Beams, 2},
    {"ReverseIntensity", Lamp, Kind::Float, Beams, 3},
    {"RightIndicatorIntensity", Lamp, Kind::Float, Indicators, 0},
    {"LeftIndicatorIntensity", Lamp, Kind::Float, Indicators, 1},
    {"_BaseMap", Textured, Kind::Texture, BaseMap},
    {"_MainTex", Textured, Kind::Texture, BaseMap},
    {"_Skin", Paint, Kind::Texture, BaseMap},
    {"_Face", Lit | Paint, Kind::Texture, PatternMap},
    {"_DetailMap", Paint, Kind::Texture, PatternMap},
    {"_Ao", Paint, Kind::Texture, OcclusionMap},
};

constexpr float Vec4::*Components[] = {&Vec4::x, &Vec4::y, &Vec4::z, &Vec4::w};

}  // namespace

// Names must match exactly. The result points into the constant table, so it may be kept for good.
const ShaderProperty* ShaderProperty::Find(std::string_view name) {
    for (const ShaderProperty& property : Properties) {
        if (property.name == name) return &property;
    }
    return nullptr;
}

// A float comes back in x, and a texture reads as a zero vector.
Vec4 ShaderProperty::Read(const ShaderValues& values) const {
    if (kind == Kind::Texture) return {};
    return kind == Kind::Vector ? values.rows[index] : Vec4{values.rows[index].*Components[component]};
}

void ShaderProperty::Write(ShaderValues& values, Vec4 value, const Texture* texture) const {
    switch (kind) {
        case Kind::Vector: values.rows[index] = value; break;
        // Only x of the value counts, and the row's other components stay: _CoatMask changes just
        // z of Finish.
        case Kind::Float: values.rows[index].*Components[component] = value.x; break;
        // The map holds a bare pointer, so the caller must keep the texture alive while the values
        // are in use.
        case Kind::Texture: values.maps[index] = texture; break;
    }
}

}  // namespace engine
