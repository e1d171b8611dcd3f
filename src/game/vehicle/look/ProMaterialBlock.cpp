/*
 * Copies paint values into a property block under the shader's names; the dual-tone form is the
 * single-tone one with a second colour and its switch added.
 */
#include "game/vehicle/look/ProMaterialBlock.h"

using namespace engine;

PropertyBlock SingleToneBlock(const ProMaterial& values) {
    PropertyBlock block;
    block.SetColor("_Face_Color_1", values.Face_Color_1);
    block.SetTexture("_Ao", values.Ao);
    block.SetFloat("_Specular", values.Specular);
    block.SetFloat("_Metallic", values.Metallic);
    block.SetFloat("_Coat", values.Coat);
    block.SetTexture("_Face", values.Face);
    block.SetVector("_Face_ST", values.faceUV);
    // A missing skin is not written at all; _IsSkin tells the shader whether to use one.
    if (values.Skin) block.SetTexture("_Skin", values.Skin);
    block.SetInt("_IsSkin", values.IsSkin);
    return block;
}

PropertyBlock DualToneBlock(const ProMaterial& values, bool dualOn) {
    PropertyBlock block = SingleToneBlock(values);
    block.SetColor("_Face_Color_2", values.Face_Color_2);
    block.SetInt("_Dual_On", dualOn);
    return block;
}
