/*
 * Stores a shader's values by property name. A name is looked up with ShaderProperty::Find, and
 * the property found reads or writes its part of one ShaderValues; colours and floats go through
 * the vector methods. Textures are also kept in an array by the property's index, which keeps them
 * alive for as long as the material refers to them.
 */
#include "engine/render/Material.h"

namespace engine {
namespace {

constexpr Vec4 Untiled{1, 1, 0, 0};

constexpr std::pair<std::string_view, Shader> ShaderNames[] = {
    {"Standard", Shader::Lit}, {"Car Paint", Shader::CarPaint},
    {"Glass", Shader::Glass},  {"Lamp", Shader::Lamp},
    {"Unlit", Shader::Unlit},  {"Particle", Shader::Particle},
    {"Text", Shader::Text},    {"Shadow Caster", Shader::ShadowCaster}};

// Null also when the name is of the other kind, so that a vector written to a texture's name does
// nothing.
const ShaderProperty* FindProperty(std::string_view name, bool texture) {
    const ShaderProperty* property = ShaderProperty::Find(name);
    return property && (property->kind == ShaderProperty::Kind::Texture) == texture ? property : nullptr;
}

}  // namespace

// These defaults follow from the shader given here; assigning the shader field later does not
// apply them again.
Material::Material(Shader shader) : shader(shader) {
    SetMainColor(Color::White);
    SetColor("_Face_Color_2", Color::White);
    SetVector("_BaseMap_ST", Untiled);
    SetVector("_Face_ST", Untiled);
    SetFloat("_Cutoff", 0.5f);
    if (shader == Shader::CarPaint) {
        SetFloat("_Smoothness", 0.7f);
        SetFloat("_CoatMask", 1);
        SetFloat("_CoatSmoothness", 0.92f);
    }
    doubleSided = shader == Shader::Particle;
    if (shader == Shader::Glass || shader == Shader::Particle || shader == Shader::Text) blend = BlendMode::Alpha;
}

MaterialPtr Material::Create(Shader shader, std::string name, Color color) {
    auto material = std::make_shared<Material>(shader);
    material->name = std::move(name);
    material->SetMainColor(color);
    return material;
}

std::optional<Shader> Material::FindShader(std::string_view shaderName) {
    for (const auto& [known, shader] : ShaderNames) {
        if (known == shaderName) return shader;
    }
    return std::nullopt;
}

// Asks about this material's own shader, while GetVector() also reads a property that only other
// shaders have.
bool Material::HasProperty(std::string_view property) const {
    const ShaderProperty* found = ShaderProperty::Find(property);
    return found && found->IsIn(shader);
}

void Material::SetVector(std::string_view property, Vec4 value) {
    // Does not ask whether this shader has the property, as SetTexture() does, so the constructor
    // can write the same defaults whatever the shader.
    if (const ShaderProperty* found = FindProperty(property, false)) found->Write(values, value, nullptr);
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> value) {
    const ShaderProperty* found = FindProperty(property, true);
    if (!found || !found->IsIn(shader)) return;
    // Has to come before the move below, which leaves value null.
    found->Write(values, {}, value.get());
    textures[found->index] = std::move(value);
}

Vec4 Material::GetVector(std::string_view property) const {
    const ShaderProperty* found = FindProperty(property, false);
    return found ? found->Read(values) : Vec4{};
}

Color Material::GetColor(std::string_view property) const {
    const Vec4 value = GetVector(property);
    return {value.x, value.y, value.z, value.w};
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
    const ShaderProperty* found = FindProperty(property, true);
    return found ? textures[found->index] : nullptr;
}

}  // namespace engine
