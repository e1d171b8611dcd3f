// A Material says how a surface looks.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/render/ShaderValues.h"

namespace engine {

enum class BlendMode { Opaque, Cutout, Alpha, Additive };

class Material;
using MaterialPtr = std::shared_ptr<Material>;

// A shader (see Shader for its property names) with its values. Colours are sRGB and read back exactly as written.
// Renderers that share a mesh and a material, and have no property block, are drawn together.
class Material {
public:
    explicit Material(Shader shader);

    static MaterialPtr Create(Shader shader, std::string name = {}, Color color = {1, 1, 1, 1});
    // "Standard", "Car Paint", "Glass", "Lamp", "Unlit", "Particle", "Text" or "Shadow Caster".
    static std::optional<Shader> FindShader(std::string_view shaderName);
    MaterialPtr Clone() const { return std::make_shared<Material>(*this); }

    std::string name;
    Shader shader;
    BlendMode blend = BlendMode::Opaque;  // Alpha for glass, particles and text
    bool doubleSided = false;
    // Above 0 the surface wins against those it lies on, and higher layers against lower: road markings, decals.
    int decalLayer = 0;
    bool fog = true;

    // Writing a name that no shader has does nothing; reading it gives zero or null.
    bool HasProperty(std::string_view property) const;
    void SetFloat(std::string_view property, float value) { SetVector(property, {value, 0, 0, 0}); }
    void SetColor(std::string_view property, Color value) { SetVector(property, {value.r, value.g, value.b, value.a}); }
    void SetVector(std::string_view property, Vec4 value);
    void SetTexture(std::string_view property, std::shared_ptr<Texture> value);
    float GetFloat(std::string_view property) const { return GetVector(property).x; }
    Color GetColor(std::string_view property) const;
    Vec4 GetVector(std::string_view property) const;
    std::shared_ptr<Texture> GetTexture(std::string_view property) const;

    Color MainColor() const { return GetColor("_BaseColor"); }
    void SetMainColor(Color color) { SetColor("_BaseColor", color); }
    std::shared_ptr<Texture> MainTexture() const { return GetTexture("_BaseMap"); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture("_BaseMap", std::move(texture)); }

    bool IsBlended() const { return blend == BlendMode::Alpha || blend == BlendMode::Additive; }
    const ShaderValues& Values() const { return values; }

private:
    ShaderValues values;
    std::array<std::shared_ptr<Texture>, ShaderValues::MapCount> textures;
};

}  // namespace engine
