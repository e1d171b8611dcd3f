// A Camera shows the scene along its object's z axis, on the screen or in a texture.
#pragma once

#include "engine/render/ActiveList.h"
#include "engine/render/Texture.h"
#include "engine/render/Viewpoint.h"

namespace engine {

enum class Background {
    Sky,
    SolidColor,
    Earlier  // what the cameras of lower depth have drawn
};

class Camera : public ActiveList<Camera>, public Lens {
public:
    static constexpr std::string_view MainTag = "MainCamera";

    // The first enabled camera tagged MainTag, else the one on top of the screen.
    static Ref<Camera> Main();
    // The enabled cameras without a target, from the bottom up.
    static std::vector<Camera*> OnScreen();

    LayerMask layers = AllLayers;
    int depth = 0;  // higher draws later; among equals, the one enabled later
    Background background = Background::Sky;
    Color backgroundColor = Color::Black;
    TexturePtr target;  // when set, gets the picture in place of the screen

    Vec2 PixelSize() const;
    Viewpoint View() const;
    // Pixels with y up; z is the distance ahead of the camera, negative behind it.
    Vec3 WorldToScreen(Vec3 point) const;
    // The same with x and y in 0..1.
    Vec3 WorldToViewport(Vec3 point) const;
    Ray ScreenToRay(Vec2 pixel) const;
    bool Sees(const Bounds& bounds) const { return Frustum(View().WorldToClip()).Touches(bounds); }
};

}  // namespace engine
