/*
 * Edits the colour, material and texture of one kind of part at a time, with the car itself as the
 * preview. The two last colours hold front and rear for parts on the axles, and first and second
 * for the body; glass uses just the first. SelecterUpdate loads the panel from the car, while
 * edits run the other way through SetPart, which records the colour, paints and prices it. While
 * sliderSetup is true, the selectors' events come from the panel's own set-up and must not count
 * as edits.
 */
#include "game/classic/menu/customize/CarCustomizeColorPanel.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/classic/core/widgets/Selector.h"
#include "game/classic/menu/customize/FrontRearType.h"
#include "game/classic/menu/shell/MainMenuCameraManager.h"
#include "game/vehicle/look/CarCustomize.h"

using namespace engine;
using enum CustomizeColorType;
using enum WheelSelectType;

void CarCustomizeColorPanel::OnCreate() {
    CustomizeTab::OnCreate();
    faceSelector->OnChangeValue.Subscribe(this, &CarCustomizeColorPanel::OnTexture);
    meterialTypeSelector->OnSelectChange.Subscribe(this, &CarCustomizeColorPanel::OnMaterial);
    frontRearTypeSelector->OnSelectChange.Subscribe(this, &CarCustomizeColorPanel::OnAxleChoice);
    colorSelectPanel->OnSelectChange.Subscribe(this, &CarCustomizeColorPanel::OnColorChoice);
    if (hueBackground) PaintHueStrip();
}

void CarCustomizeColorPanel::OnStart() {
    SetChoices(BOTH, FRONT);
}

void CarCustomizeColorPanel::PaintHueStrip() const {
    PixelBuffer strip(hueWidth, hueHeight);
    for (int x = 0; x < hueWidth; ++x) {
        // One column for each hue: at a width of 256, column 51 has hue 51 / 255 = 0.2. Dividing
        // by the width less one brings the last column to exactly 1, so the width must be at least
        // 2.
        strip.SetRect(x, 0, 1, hueHeight, Color::FromHsv(static_cast<float>(x) / (hueWidth - 1), 1, 1));
    }
    hueBackground->texture = Texture::Create(std::move(strip), Texture::Flat);
    if (hueBackground1) hueBackground1->texture = hueBackground->texture;
}

void CarCustomizeColorPanel::OnOpened() {
    // The axle is set before SelecterUpdate, which reads it to decide whose colour to show. The
    // lists are filled before it too, because it picks entries from them.
    SetChoices(BOTH, colorSelect);
    faceSelector->SetList(Look().carCustomizeSetting->carFaceTexture);
    meterialTypeSelector->SetSelectName(Look().carCustomizeSetting->materialTypes);
    SelecterUpdate(static_cast<int>(BODY));
    MainMenuCameraManager::Instance->SetCameraPoseCar(MainMenuCameraManager::WholeCarPose);
}

void CarCustomizeColorPanel::SetChoices(WheelSelectType axle, WheelSelectType bodyColor) {
    // Handlers called while this is set may store the choice but stop before SetPart, which would
    // otherwise paint the car with the panel's old colour.
    sliderSetup = true;
    frontRearTypeSelector->SetType(frontRearType = axle);
    colorSelectPanel->SetType(colorSelect = bodyColor);
    sliderSetup = false;
}

void CarCustomizeColorPanel::ShowLook(int texture, int material) {
    sliderSetup = true;
    // This selector raises its event even for an index set by code, hence the guard around it.
    faceSelector->SetCurrentIndex(currentTextureIndex = texture);
    meterialTypeSelector->SetCurrentIndex(currentMaterialIndex = material);
    sliderSetup = false;
    SelectorTexture(texture);
}

bool CarCustomizeColorPanel::HasAxles() const {
    return customizeColorType == RIM || customizeColorType == CALLIPER || customizeColorType == WHEEL;
}

void CarCustomizeColorPanel::ShowControls() const {
    rightPanel->SetActive(customizeColorType == BODY);
    colorSelectPanel->object().SetActive(customizeColorType == BODY);
    frontRearTypeSelector->object().SetActive(HasAxles());
    meterialTypeSelector->object().SetActive(customizeColorType == BODY || customizeColorType == RIM);
}

void CarCustomizeColorPanel::ReadColorsFromCar() {
    const CarCustomize& car = Look();
    const auto take = [this](Color first, Color second) {
        lastBodyColor1 = first;
        lastBodyColor2 = second;
    };
    switch (customizeColorType) {
        case BODY: return take(car.BodyColor(), car.BodyColor2());
        case RIM: return take(car.FrontRimColor(), car.RearRimColor());
        // Glass has one colour, so the second is passed back unchanged.
        case GLASS: return take(car.GlassMat(), lastBodyColor2);
        case CALLIPER: return take(car.FrontCalliperColor(), car.RearCalliperColor());
        case WHEEL: return take(car.WheelColorFront(), car.WheelColorRear());
        default: return;
    }
}

void CarCustomizeColorPanel::SelecterUpdate(int partType) {
    // The number is both the enum's value and the position in selectedHelper, so the buttons must
    // stand in the enum's order.
    customizeColorType = static_cast<CustomizeColorType>(partType);
    // Comes before the colours are read, so that they are the ones the car has after this call.
    Look().SetDefault();
    ShowControls();
    ReadColorsFromCar();
    // With BOTH chosen the panel shows the front's colour.
    const bool showsRear = HasAxles() && frontRearType == BACK;
    panelColor = showsRear ? lastBodyColor2 : lastBodyColor1;

    const CarCustomizeData& look = *Look().currentData;
    // A rim's material is kept for each axle, under the wheel's name; the other kinds take the
    // body's.
    const int rimMaterial = showsRear ? look.rearWheelMaterialIndex : look.frontWheelMaterialIndex;
    ShowLook(look.BodyTextureIndex, customizeColorType == RIM ? rimMaterial : look.bodyMaterialIndex);
    UvScale = Look().BodyMaterialUV();

    SetColorUI();
    SelectedHelper::SelectOnly(selectedHelper, partType);
    Price();
}

void CarCustomizeColorPanel::SetColorUI() const {
    // The sliders are set silently, because OnChangeSlider would send the colour round through
    // SetPart again.
    const auto [h, s, v] = panelColor.ToHsv();
    hSlider->SetValueSilently(h);
    sSlider->SetValueSilently(s);
    vSlider->SetValueSilently(v);
    uvSlider->SetValueSilently(UvScale.x);
    for (const auto& code : {colorCode, colorCode1}) {
        if (code) code->SetText(panelColor.HexRgb());
    }
    sSliderBack2->color = Color::FromHsv(h, v, v);
    sSliderBack1->color = Color::FromHsv(0, 0, v);
    // The saturation serves as opacity: at s = 0 nothing of the pure hue shows, and at 1 it covers
    // what lies beneath.
    vSliderBlack->color = Color::FromHsv(h, 1, 1).WithAlpha(s);
}

void CarCustomizeColorPanel::SetPart(CustomizeColorType partType, Color color) {
    // Set first, since ShowControls, HasAxles and Paint all go by it.
    customizeColorType = partType;
    panelColor = color;
    SetColorUI();
    ShowControls();

    // The body's first colour sets its second as well.
    WheelSelectType changed = HasAxles() ? frontRearType : FRONT;
    if (partType == BODY) changed = colorSelect == BACK ? BACK : BOTH;
    // BOTH passes this test and the next, so it records the colour twice.
    if (changed != BACK) lastBodyColor1 = color;
    if (changed != FRONT) lastBodyColor2 = color;
    Paint(changed);
    Price();
}

void CarCustomizeColorPanel::Paint(WheelSelectType axle) const {
    CarCustomize& car = Look();
    // The body takes both colours in one call, and so ignores the axle. It is also the one kind
    // that passes on UvScale.
    if (customizeColorType == BODY) car.SetBodyColor(lastBodyColor1, lastBodyColor2, UvScale, currentMaterialIndex);
    if (customizeColorType == GLASS) car.SetGlassMat(lastBodyColor1);
    if (axle != BACK) {
        if (customizeColorType == RIM) car.SetFrontRimColor(lastBodyColor1, currentMaterialIndex);
        if (customizeColorType == CALLIPER) car.SetFrontCalliperColor(lastBodyColor1);
        if (customizeColorType == WHEEL) car.SetWheelColorFront(lastBodyColor1);
    }
    if (axle != FRONT) {
        if (customizeColorType == RIM) car.SetRearRimColor(lastBodyColor2, currentMaterialIndex);
        if (customizeColorType == CALLIPER) car.SetRearCalliperColor(lastBodyColor2);
        if (customizeColorType == WHEEL) car.SetWheelColorRear(lastBodyColor2);
    }
}

void CarCustomizeColorPanel::Price() const {
    Customizer().SetColorBuyButton(customizeColorType, lastBodyColor1, lastBodyColor2, currentMaterialIndex,
                                   currentTextureIndex);
}

void CarCustomizeColorPanel::OnChangeHueSlider() const {
    // At no saturation each hue gives the same grey, and at no brightness the same black, so both
    // go to full for the chosen hue to show. This only moves the sliders; OnChangeSlider does the
    // painting.
    sSlider->SetValueSilently(1);
    vSlider->SetValueSilently(1);
}

void CarCustomizeColorPanel::OnChangeSlider() {
    SetPart(customizeColorType, Color::FromHsv(hSlider->Value(), sSlider->Value(), vSlider->Value()));
}

void CarCustomizeColorPanel::OnChangeTextureScaleSlider() {
    UvScale = {uvSlider->Value(), uvSlider->Value()};
    // The colour stays the same; the call is made to repaint with the new scale.
    SetPart(customizeColorType, panelColor);
}

void CarCustomizeColorPanel::ColorButton(const ui::Image& image) {
    const auto [h, s, v] = image.color.ToHsv();
    // Turns a swatch into its strongest form: a dark red of (0.5, 0, 0) becomes full red, a mid
    // grey becomes white, and black stays black.
    SetPart(customizeColorType, Color::FromHsv(h, s == 0 ? 0 : 1, v == 0 ? 0 : 1));
}

void CarCustomizeColorPanel::OnColorChoice(WheelSelectType choice) {
    if (sliderSetup) return;
    colorSelect = choice;
    Log::Info("1");
    SetPart(customizeColorType, choice == BACK ? lastBodyColor2 : lastBodyColor1);
}

void CarCustomizeColorPanel::OnAxleChoice(WheelSelectType choice) {
    // Stored even during set-up. In an edit, the panel's colour then goes on the newly chosen
    // axle.
    frontRearType = choice;
    if (!sliderSetup) SetPart(customizeColorType, panelColor);
}

void CarCustomizeColorPanel::OnMaterial(int index) {
    currentMaterialIndex = index;
    if (!sliderSetup) SetPart(customizeColorType, panelColor);
}

void CarCustomizeColorPanel::OnTexture(int index) {
    currentTextureIndex = index;
    if (sliderSetup) return;
    // Paint does not touch the texture, so it is set here before the colours.
    Look().SetBodyTexture(index);
    SetPart(customizeColorType, panelColor);
}

void CarCustomizeColorPanel::SetTexture(int TextureIndex) const {
    Look().SetBodyTexture(TextureIndex);
    SelectorTexture(TextureIndex);
}

void CarCustomizeColorPanel::SelectorTexture(int index) const {
    SelectedHelper::SelectOnly(selectedHelperTexture, index);
}

void CarCustomizeColorPanel::CaptureState() {
    // The values fill State by position, so they must follow the order of its members.
    savedState = State{customizeColorType, frontRearType,       colorSelect,          panelColor, lastBodyColor1,
                       lastBodyColor2,     currentTextureIndex, currentMaterialIndex, UvScale};
}

void CarCustomizeColorPanel::RestoreState() {
    // Taken out as it is read, so one capture is restored once at most.
    const std::optional<State> state = std::exchange(savedState, {});
    if (!state) return;
    // SelecterUpdate reads the axle, so the choices come before it. It also loads colours,
    // material and scale from the car, so the saved ones are put back after it.
    SetChoices(state->frontRear, state->colorSelect);
    SelecterUpdate(static_cast<int>(state->colorType));
    ShowLook(state->texture, state->material);
    UvScale = state->uv;
    panelColor = state->panelColor;
    lastBodyColor1 = state->color1;
    lastBodyColor2 = state->color2;
    Look().SetBodyTexture(state->texture);
    // Both axles are painted, since either may have had an unsaved colour, whichever was chosen at
    // the capture.
    Paint(BOTH);
    SetColorUI();
    // SelecterUpdate has already priced the car's own colours, so the price is worked out again
    // for the restored ones.
    Price();
}
