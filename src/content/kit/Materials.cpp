/*
 * Creates each shared material on the first call to its function and returns that same one from
 * then on, through a static local, which C++ initialises once even when threads race for it.
 */
#include "content/kit/Materials.h"

using namespace engine;

namespace kit::materials {
namespace {

// Both values are set before the material is handed out, as all callers share it.
MaterialPtr Lit(std::string name, float smoothness, float metallic) {
    MaterialPtr material = Material::Create(Shader::Lit, std::move(name));
    material->SetFloat("_Smoothness", smoothness);
    material->SetFloat("_Metallic", metallic);
    return material;
}

}  // namespace

MaterialPtr Matte() {
    static const MaterialPtr material = Lit("Matte", 0, 0);
    return material;
}

MaterialPtr Satin() {
    static const MaterialPtr material = Lit("Satin", 0.35f, 0);
    return material;
}

MaterialPtr Gloss() {
    static const MaterialPtr material = Lit("Gloss", 0.85f, 0);
    return material;
}

MaterialPtr Metal() {
    static const MaterialPtr material = Lit("Metal", 0.9f, 1);
    return material;
}

MaterialPtr Glow() {
    static const MaterialPtr material = Material::Create(Shader::Unlit, "Glow");
    return material;
}

MaterialPtr Glass() {
    // The one material here that is given a colour at creation.
    static const MaterialPtr material = Material::Create(Shader::Glass, "Glass", Color::Hex(0x0C141C, 0.7f));
    return material;
}

}  // namespace kit::materials
