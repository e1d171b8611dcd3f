/*
 * Holds one colour as hue, saturation and value, and redraws sliders, gradients and preview from
 * it after each change. Slider moves and pointer hits end in SetHue or SetShade, which clamp,
 * redraw and then raise the event. Setting a colour from outside follows the same redraw, with or
 * without the event.
 */
#include "game/garage/paint/HSVColorPickerUI.h"

#include "engine/ui/Slider.h"
#include "game/garage/GarageHelpers.h"

using namespace engine;
using namespace garage;

namespace {

// Runs from exactly 0 in the first column to exactly 1 in the last.
void PaintStrip(TexturePtr& texture, int width, int height, const std::function<Color(float)>& colorAt) {
    // The texture is replaced only when its size changes, so dragging a slider repaints the same
    // pixels.
    if (!texture || texture->Width() != width || texture->Height() != height) {
        texture = Texture::Create(PixelBuffer(width, height), Texture::Flat);
    }
    PixelBuffer& pixels = texture->EditPixels();
    for (int x = 0; x < width; ++x) {
        // Dividing by width - 1 is what reaches the end: with 128 columns the last gives 127 / 127
        // = 1, where 127 / 128 would stop short.
        pixels.SetRect(x, 0, 1, height, colorAt(InverseLerp(0, static_cast<float>(width - 1), static_cast<float>(x))));
    }
}

// Turns a screen point into its share of the rectangle on each axis: from -50 to 50, a local x of
// 25 gives 0.75.
Vec2 ShareAt(const ui::RectTransform& rect, Vec2 screenPos) {
    const Rect area = rect.LocalRect();
    const Vec2 local = rect.ScreenToLocal(screenPos);
    return {InverseLerp(area.min.x, area.max.x, local.x), InverseLerp(area.min.y, area.max.y, local.y)};
}

}  // namespace

void HSVSliderBackground::SetHSV(float h, float s, float v) {
    _h = h;
    _s = s;
    _v = v;
    Apply();
}

void HSVSliderBackground::Apply() {
    // The strip varies its own component and holds the other two, so it has to be repainted when
    // either of those changes.
    PaintStrip(_tex, width, height, [this](float t) {
        return mode == Mode::Saturation ? Color::FromHsv(_h, t, _v) : Color::FromHsv(_h, _s, t);
    });
    if (!targetImage) targetImage = Get<ui::RawImage>();
    if (targetImage) targetImage->texture = _tex;
}

void HSVColorPickerUI::OnCreate() {
    BuildHueTexture();
    if (hueSlider) hueSlider->onValueChanged.Add(this, &HSVColorPickerUI::SetHue);
    // Each handler passes the other component through unchanged.
    if (saturationSlider) saturationSlider->onValueChanged.Add(this, [this](float value) { SetShade(value, v); });
    if (lightSlider) lightSlider->onValueChanged.Add(this, [this](float value) { SetShade(s, value); });
    // The flag covers just this announcement, so listeners can tell it from a choice.
    startingUp = true;
    Announce();
    startingUp = false;
}

void HSVColorPickerUI::BuildHueTexture() {
    if (!hueBackground) return;
    PaintStrip(_hueTex, hueWidth, hueHeight, [](float hue) { return Color::FromHsv(hue, 1, 1); });
    hueBackground->texture = _hueTex;
}

void HSVColorPickerUI::SetColor(Color c) {
    SetColorWithoutNotify(c);
    // Raised directly, as going through Announce would redraw everything a second time.
    OnColorChanged.Raise(Color::FromHsv(h, s, v));
}

void HSVColorPickerUI::SetColorWithoutNotify(Color c) {
    const Hsv hsv = c.ToHsv();
    h = hsv.h;
    s = hsv.s;
    v = hsv.v;
    PushHSVToUI();
}

void HSVColorPickerUI::HandleHuePointer(Vec2 screenPos) {
    if (!hueBackground || !hueBackground->rect().ContainsScreenPoint(screenPos)) return;
    SetHue(ShareAt(hueBackground->rect(), screenPos).x);
}

void HSVColorPickerUI::HandleSVPointer(const Ref<ui::RectTransform>& svRect, Vec2 screenPos) {
    if (!svRect || !svRect->ContainsScreenPoint(screenPos)) return;
    const Vec2 share = ShareAt(*svRect, screenPos);
    SetShade(share.x, share.y);
}

void HSVColorPickerUI::SetHue(float hue) {
    h = Clamp01(hue);
    // With a threshold of 0.01, a saturation of 0.005 jumps to 1 and one of 0.3 stays. Value is
    // not touched, so black remains black.
    if (boostSaturationWhenHueChanges && s <= lowSaturationThreshold) s = 1;
    Announce();
}

void HSVColorPickerUI::SetShade(float saturation, float value) {
    s = Clamp01(saturation);
    v = Clamp01(value);
    Announce();
}

void HSVColorPickerUI::PushHSVToUI() {
    // Silent, or each slider would call back into SetHue or SetShade while the others still show
    // the old colour.
    if (hueSlider) hueSlider->SetValueSilently(h);
    if (saturationSlider) saturationSlider->SetValueSilently(s);
    if (lightSlider) lightSlider->SetValueSilently(v);
    if (saturationBackground) saturationBackground->SetHSV(h, s, v);
    if (lightBackground) lightBackground->SetHSV(h, s, v);
    Tint(previewGraphic, Color::FromHsv(h, s, v));
}

void HSVColorPickerUI::Announce() {
    PushHSVToUI();
    OnColorChanged.Raise(Color::FromHsv(h, s, v));
}
