/*
 * Walks each canvas's tree depth first, painting an object before its children. The tint and press
 * zoom gathered on the way down travel as a Look passed by value, so a branch cannot affect its
 * siblings. The painter's space and tint are shared state that each object sets anew before it
 * paints.
 */
#include "engine/ui/CanvasPainting.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Control.h"
#include "engine/ui/Painter.h"
#include "engine/ui/text/GlyphAtlas.h"

namespace engine::ui {
namespace {

// Half of one step of an 8-bit channel: a lower alpha would round to 0.
constexpr float Invisible = 0.5f / 255.0f;
constexpr float Overhang = 32.0f;  // units that a shadow or a text may reach beyond its rectangle

// What groups and controls do to everything below them.
struct Look {
    Color tint = Color::White;
    float zoom = 1.0f;
    Vec2 zoomCenter;  // pixels
};

Look LookOf(const Object& object, Look look) {
    if (const auto group = object.Get<CanvasGroup>(); group && group->IsEnabled()) look.tint.a *= Clamp01(group->alpha);
    if (const auto control = object.Get<Control>(); control && control->IsEnabled()) {
        look.tint = look.tint * control->Tint();
        // The zoom of a pressed control replaces an inherited one and does not multiply with it,
        // while tints do multiply.
        if (control->IsPressed()) look = {look.tint, control->pressedScale, control->rect().WorldCenter().XY()};
    }
    return look;
}

Painter::Space SpaceOf(const Object& object, const Look& look) {
    const Mat4& toWorld = object.transform().Matrix();
    // Pulls the origin towards the zoom's centre and shortens both axes alike. With the centre at
    // x 100 and a zoom of 0.9, an origin at 200 moves to 190.
    return {LerpUnclamped(look.zoomCenter, toWorld.Translation().XY(), look.zoom),
            toWorld.Vector(Vec3::Right).XY() * look.zoom, toWorld.Vector(Vec3::Up).XY() * look.zoom};
}

void PaintGraphic(Painter& painter, const Graphic& graphic) {
    const auto [min, max] = graphic.rect().LocalRect();
    // The rectangle is widened before the test, or a shadow still in view would vanish as soon as
    // its widget left the clip.
    if (!painter.IsClippedAway({min - Vec2{Overhang, Overhang}, max + Vec2{Overhang, Overhang}}))
        graphic.Paint(painter);
}

void PaintTree(Painter& painter, const Object& object, const Look& inherited) {
    if (!object.IsActive()) return;
    const Look look = LookOf(object, inherited);
    if (look.tint.a < Invisible) return;

    painter.space = SpaceOf(object, look);
    painter.tint = look.tint;
    if (const auto graphic = object.Get<Graphic>(); graphic && graphic->IsEnabled()) PaintGraphic(painter, *graphic);
    if (object.ChildCount() == 0) return;

    // Opened after the object's own graphic is painted, so a mask clips its children but not the
    // graphic beside it on the same object.
    const Painter::ClipScope scope(painter);
    if (const auto mask = object.Get<Mask>(); mask && mask->IsEnabled()) {
        // Nothing can show through an empty mask, so the children are skipped.
        if (mask->rect().Width() <= 0.0f || mask->rect().Height() <= 0.0f) return;
        painter.ClipTo({mask->rect().LocalRect(), mask->cornerRadius});
    }
    for (int i = 0; i < object.ChildCount(); ++i) PaintTree(painter, object.Child(i), look);
}

}  // namespace

void PaintCanvases(Overlay& overlay) {
    GlyphAtlas::Shared().DrawPendingIcons();
    Painter painter(overlay);
    for (const Ref<Canvas>& canvas : Canvas::All()) PaintTree(painter, canvas->object(), {});
}

}  // namespace engine::ui
