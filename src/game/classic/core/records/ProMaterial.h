// The values of one car-paint material. The keys in data are the shader's property names.
#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/ResourceCodecs.h"

namespace engine {
class Renderer;
}

struct ProMaterial {
    engine::TexturePtr Ao;
    engine::TexturePtr Face;
    engine::Vec4 faceUV{1, 1, 0, 0};  // tiling and offset
    bool DualOn = false;
    engine::Color Face_Color_1 = engine::Color::White;
    engine::Color Face_Color_2 = engine::Color::White;
    float Specular = 0, Metallic = 0, Coat = 0;
    engine::TexturePtr Skin;
    bool IsSkin = false;
    engine::Ref<engine::Renderer> MeshRenderer;  // the one that shows it

    void Fields(engine::Archive& a) {
        a("_Ao", Ao)("_Face", Face)("faceUV", faceUV)("DualOn", DualOn);
        a("_Face_Color_1", Face_Color_1)("_Face_Color_2", Face_Color_2);
        a("_Specular", Specular)("_Metallic", Metallic)("_Coat", Coat)("_Skin", Skin)("_IsSkin", IsSkin);
    }
};
