/*
 * Puts a car's look on its model and keeps the records of that look and of the parts owned. Init
 * reads the stored or catalogue look, applies forced parts and draws the result through
 * LoadCarCustomize. Setters write currentData and the model together; SaveData copies that look to
 * savedData and to storage, and SetDefault goes the other way. The Slots table ties a part to its
 * index, its owned list and its objects, and the part methods walk it. Body paint sits in shared
 * entries and reaches the renderers only through property blocks.
 */
#include "game/vehicle/look/CarCustomize.h"

#include <algorithm>

#include "engine/core/Lists.h"
#include "engine/render/Renderer.h"
#include "game/classic/core/records/Data.h"
#include "game/vehicle/loading/CarDatas.h"
#include "game/vehicle/look/ProMaterialBlock.h"
#include "game/vehicle/look/WheelsHelper.h"

using namespace engine;

namespace {

using Part = CustomizePartType;
using Look = CarCustomizeData;
using Owned = CarCustomizeHaveData;

// Where a part's index is kept, which indices are owned, and the objects that show them.
struct Slot {
    Part type;
    int Look::*fitted;
    std::vector<int> Owned::*owned;
    CarCustomize::Variants CarCustomize::*variants = nullptr;
    std::optional<WheelSelectType> axle{};
};

// Wheels and rims have a row for each axle, so front and rear can differ. Rows without variants
// are passed over when objects are shown; the kit is one, as its index stands for several parts at
// once.
constexpr Slot Slots[] = {
    {Part::FULL_BODY, &Look::fullBody, &Owned::fullBody},
    {Part::FRONT_BUMPER, &Look::fBumper, &Owned::fBumper, &CarCustomize::fBumper},
    {Part::REAR_BUMPER, &Look::rBumper, &Owned::rBumper, &CarCustomize::rBumper},
    {Part::FRONT_FENDER, &Look::fFender, &Owned::fFender, &CarCustomize::fFender},
    {Part::REAR_FENDER, &Look::rFender, &Owned::rFender, &CarCustomize::rFender},
    {Part::HOOD, &Look::hood, &Owned::hood, &CarCustomize::hood},
    {Part::SKIRT, &Look::skirt, &Owned::skirt, &CarCustomize::skirt},
    {Part::SPOILER, &Look::spoiler, &Owned::spoiler, &CarCustomize::spoiler},
    {Part::VINILS, &Look::VinilsTextureIndex, &Owned::vinils},
    {Part::WHEEL, &Look::frontTiresType, &Owned::frontWheels, nullptr, WheelSelectType::FRONT},
    {Part::WHEEL, &Look::backTiresType, &Owned::rearWheels, nullptr, WheelSelectType::BACK},
    {Part::RIM, &Look::frontRimIndex, &Owned::frontRims, nullptr, WheelSelectType::FRONT},
    {Part::RIM, &Look::backRimIndex, &Owned::rearRims, nullptr, WheelSelectType::BACK},
};

// WHEEL with BOTH gives two rows, with FRONT one, and with no axle none, because an empty axle
// equals neither FRONT nor BACK. HOOD gives its one row whatever the axle.
std::vector<Slot> SlotsOf(Part type, std::optional<WheelSelectType> axle) {
    std::vector<Slot> found;
    for (const Slot& slot : Slots) {
        const bool onAxle = !slot.axle || slot.axle == axle || axle == WheelSelectType::BOTH;
        if (slot.type == type && onAxle) found.push_back(slot);
    }
    return found;
}

template <class Test>
bool HoldsForEach(const std::vector<Slot>& slots, Test test) {
    // all_of is true for an empty list, so without the first test a wheel asked about with no axle
    // would count as in use.
    return !slots.empty() && std::all_of(slots.begin(), slots.end(), test);
}

void ShowOnly(const CarCustomize::Variants& variants, int index) {
    const Ref<Object>& shown = variants.at(index);
    // Compares objects, not positions, so an object listed twice stays on: with A, B, B and index
    // 1, a test by position would switch B off again.
    for (const auto& variant : variants) variant->SetActive(variant == shown);
}

// Compares the squared distance over four channels, alpha included. The limit is about 0.00001 in
// a single channel, so a step of 1/255, squared about 0.000015, counts as different.
bool Differs(Color color, Color other) {
    constexpr float Tolerance = 9.9999994e-11f;
    const Color d = color - other;
    return Square(d.r) + Square(d.g) + Square(d.b) + Square(d.a) >= Tolerance;
}

bool Differs(Color color, SerilizeColor saved) {
    return Differs(color, saved.GetColor());
}

// An index outside the table counts as 0. With offsets 0, 0.05 and 0.1, going from 1 to 2 gives
// 0.05, and from 2 to an index past the end gives -0.1.
float OffsetChange(const std::vector<float>& offsets, int from, int to) {
    return (InRange(offsets, to) ? offsets[to] : 0) - (InRange(offsets, from) ? offsets[from] : 0);
}

}  // namespace

// The order matters: the wheels helper must be found before Wearable reads its tyres and rims, the
// body entries gathered before paint is set, and forced parts put into the current look before it
// is drawn.
void CarCustomize::Init(CarLoadType loadType) {
    carLoadType = loadType;
    wheelsHelper = GetInChildren<WheelsHelper>();
    if (glassMeshRenderer) glassMat = glassMeshRenderer->OwnMaterial();
    for (const ProMatEntry& entry : proMaterials) {
        if (entry->name == BodyEntryName) bodyMaterials.push_back(entry);
    }
    carDatas = Get<CarDatas>();
    const Look& catalogueLook = carDatas->data.defaultCustomizeData;
    const std::string lookKey = LookKey + Data::CurrentCarID();
    const bool stored = Prefs::Has(lookKey);
    const auto catalogueCopy = std::make_shared<Look>(catalogueLook);
    const bool fromRecord = stored || IsOwnedCar(loadType);
    // For an owned car without a record the catalogue look is the default handed to LoadData, so
    // the result still passes through Wearable.
    savedData = fromRecord ? std::make_shared<Look>(Wearable(Data::LoadData(lookKey, catalogueLook))) : catalogueCopy;
    // A show car must not seed the record of the player's car, which is another model.
    const std::string ownedKey = OwnedPartsKey + Data::CurrentCarID();
    if (IsOwnedCar(loadType) && !Prefs::Has(ownedKey)) Data::SaveData(Owned(*savedData), ownedKey);
    // An owned car edits a copy, which keeps previews out of the saved look. Other cars show the
    // catalogue look even if savedData came from a record.
    currentData = IsOwnedCar(loadType) ? std::make_shared<Look>(*savedData) : catalogueCopy;
    SetProMaterials();
    ForceShowData();
    LoadCarCustomize(*currentData);
}

// Resets to 0 the indexes this car cannot show, since later lookups with at would throw on them.
Look CarCustomize::Wearable(Look look) const {
    const auto keepWithin = [](int& index, const auto& choices) {
        // An empty list is not checked against, so the index survives on a car without such parts.
        if (!choices.empty() && !InRange(choices, index)) index = 0;
    };
    for (const Slot& slot : Slots) {
        if (slot.variants) keepWithin(look.*slot.fitted, this->*slot.variants);
        if (slot.type == Part::WHEEL) keepWithin(look.*slot.fitted, wheelsHelper->tires);
        if (slot.type == Part::RIM) keepWithin(look.*slot.fitted, wheelsHelper->rims);
    }
    // A kit index picks the same position in the list of each of its parts, so the front bumpers
    // stand for the kit's range.
    keepWithin(look.fullBody, fBumper);
    keepWithin(look.bodyMaterialIndex, carCustomizeSetting->materialTypes);
    keepWithin(look.frontWheelMaterialIndex, carCustomizeSetting->materialTypesRim);
    keepWithin(look.rearWheelMaterialIndex, carCustomizeSetting->materialTypesRim);
    keepWithin(look.BodyTextureIndex, carCustomizeSetting->carFaceTexture);
    // Vinils count from 1, with 0 for none: with three textures 0 to 3 are kept, and 4 or -1
    // becomes 0.
    if (Clamp(look.VinilsTextureIndex, 0, Count(vinils)) != look.VinilsTextureIndex) look.VinilsTextureIndex = 0;

    constexpr float WildestOffset = 2, WildestCamber = 45;
    for (float* offset : {&look.frontWheelOffset, &look.rearWheelOffset}) {
        if (std::abs(*offset) > WildestOffset) *offset = 0;
    }
    for (float* camber : {&look.frontWheelCamber, &look.rearWheelCamber}) {
        if (std::abs(*camber) > WildestCamber) *camber = 0;
    }
    return look;
}

void CarCustomize::ForceShowData() {
    if (carDatas->data.showData.empty()) return;
    const int oldFront = currentData->fFender, oldRear = currentData->rFender;
    for (const auto& forced : carDatas->data.showData) {
        for (const Slot& slot : SlotsOf(forced.type, {})) {
            // Without an axle, wheels and rims give no rows, and the kit and vinils have no
            // variants, so forcing those changes nothing.
            if (slot.variants) (*currentData).*slot.fitted = forced.index;
        }
    }
    ShiftOffsetsWithFenders(oldFront, oldRear);
}

// Expects the new fenders in currentData already and the old ones as arguments. A wheel offset of
// 0.1 and a fender change of 0.05 give 0.15, if the bounds allow it.
void CarCustomize::ShiftOffsetsWithFenders(int oldFront, int oldRear) {
    const float front = FrontWheelOffset() + OffsetChange(frontFenderOffsets, oldFront, currentData->fFender);
    const float rear = RearWheelOffset() + OffsetChange(rearFenderOffsets, oldRear, currentData->rFender);
    SetFrontWheelOffset(Clamp(front, wheelOffsetMin, wheelOffsetMax));
    SetRearWheelOffset(Clamp(rear, wheelOffsetMin, wheelOffsetMax));
}

// Fitting the wheels and colouring them read currentData, not look, so callers must pass the
// contents of currentData, as Init and SetDefault do. look is a copy, so it holds still while the
// setters write currentData.
void CarCustomize::LoadCarCustomize(Look look) {
    SetFrontWheelOffset(look.frontWheelOffset);
    SetRearWheelOffset(look.rearWheelOffset);
    SetFrontWheelCamber(look.frontWheelCamber);
    SetRearWheelCamber(look.rearWheelCamber);
    SetBodyColor(look.bodyColor.GetColor(), look.bodyColor2.GetColor(), look.bodyUV, look.bodyMaterialIndex);
    SetBodyVinils(look.VinilsTextureIndex);
    SetBodyTexture(look.BodyTextureIndex);
    SetFrontCalliperColor(look.frontCalliperColor.GetColor());
    SetRearCalliperColor(look.backCalliperColor.GetColor());
    SetGlassMat(look.glassColor.GetColor());
    // Before the wheels are fitted, which may bake them.
    wheelsHelper->SetRimOffset(look.frontRimOffset, look.backRimOffset);
    wheelsHelper->SetRimSize(look.frontRimSize, look.backRimSize);
    FitFrontWheels();
    FitRearWheels();
    wheelsHelper->SetWheelColor(WheelColorFront(), WheelColorRear());
    for (const Slot& slot : Slots) {
        if (slot.variants && !(this->*slot.variants).empty()) ShowOnly(this->*slot.variants, look.*slot.fitted);
    }
}

// Makes a new object, so later edits leave the saved look alone, even where both pointers named
// one look before.
void CarCustomize::SetDefault() {
    currentData = std::make_shared<Look>(*savedData);
    LoadCarCustomize(*currentData);
}

void CarCustomize::SaveData() {
    savedData = std::make_shared<Look>(*currentData);
    Data::SaveData(*currentData, LookKey + Data::CurrentCarID());
}

void CarCustomize::SetProMaterials() const {
    for (const ProMatEntry& entry : proMaterials) entry->proMat.MeshRenderer->SetBlock(SingleToneBlock(entry->proMat));
}

// Must follow a change to the body entries: they are plain values, and a renderer sees them only
// through a new block.
void CarCustomize::SetProMaterialsBodyColor() const {
    for (const ProMatEntry& entry : bodyMaterials) {
        entry->proMat.MeshRenderer->SetBlock(DualToneBlock(entry->proMat, true));
    }
}

void CarCustomize::SetBodyColor(Color bodyColor, Color bodyColor2, Vec2 UV, int materialIndex) {
    const auto& finish = carCustomizeSetting->materialTypes.at(materialIndex);
    currentData->bodyColor = bodyColor;
    currentData->bodyColor2 = bodyColor2;
    currentData->bodyMaterialIndex = materialIndex;
    currentData->bodyUV = UV;
    for (const ProMatEntry& entry : bodyMaterials) {
        ProMaterial& paint = entry->proMat;
        paint.Face_Color_1 = bodyColor;
        paint.Face_Color_2 = bodyColor2;
        paint.Specular = finish.smot;
        paint.Metallic = finish.metalic;
        paint.Coat = finish.quad;
        paint.faceUV = {UV.x, UV.y, 0, 0};
    }
    SetProMaterialsBodyColor();
}

Vec2 CarCustomize::BodyMaterialUV() const {
    const Vec4 tiling = bodyMaterials.at(0)->proMat.faceUV;
    return {tiling.x, tiling.y};
}

void CarCustomize::SetBodyTexture(int index) {
    const TexturePtr& pattern = carCustomizeSetting->carFaceTexture.at(index).carFaceTexture;
    currentData->BodyTextureIndex = index;
    for (const ProMatEntry& entry : bodyMaterials) entry->proMat.Face = pattern;
    SetProMaterialsBodyColor();
}

// index counts from 1: 2 loads vinils[1], while 0 or a number past the end clears the skin.
void CarCustomize::SetBodyVinils(int index) {
    currentData->VinilsTextureIndex = index;
    currentVinilHandle.Release();
    TexturePtr skin;
    if (InRange(vinils, index - 1)) {
        currentVinilHandle = Loader::Load<Texture>(vinils[index - 1]);
        skin = currentVinilHandle.Result();
    }
    for (const ProMatEntry& entry : bodyMaterials) {
        entry->proMat.Skin = skin;
        // Set along with Skin because a null texture is left out of the block; this flag is what
        // turns the skin off.
        entry->proMat.IsSkin = skin != nullptr;
    }
    SetProMaterialsBodyColor();
}

Color CarCustomize::GlassMat() const {
    return glassMat ? glassMat->MainColor() : currentData->glassColor.GetColor();
}

void CarCustomize::SetGlassMat(Color color) {
    currentData->glassColor = color;
    // Keeps the material's own alpha, so a colour with alpha 1 does not make the windows opaque.
    if (glassMat) glassMat->SetMainColor(color.WithAlpha(glassMat->MainColor().a));
}

// White stands in where nothing can be painted: with stock wheels the helper sets up no materials,
// and a rim has none until it is first fitted.
Color CarCustomize::WheelPartColor(const MaterialPtr& material) const {
    return wheelsHelper->stockWheel || !material ? Color::White : material->GetColor("_Face_Color_1");
}

Color CarCustomize::FrontCalliperColor() const {
    return WheelPartColor(wheelsHelper->frontCalliperMat);
}

Color CarCustomize::RearCalliperColor() const {
    return WheelPartColor(wheelsHelper->rearCalliperMat);
}

Color CarCustomize::FrontRimColor() const {
    return WheelPartColor(wheelsHelper->frontRimMat);
}

Color CarCustomize::RearRimColor() const {
    return WheelPartColor(wheelsHelper->rearRimMat);
}

void CarCustomize::SetFrontCalliperColor(Color color) {
    currentData->frontCalliperColor = color;
    if (!wheelsHelper->stockWheel) wheelsHelper->frontCalliperMat->SetColor("_Face_Color_1", color);
}

void CarCustomize::SetRearCalliperColor(Color color) {
    currentData->backCalliperColor = color;
    if (!wheelsHelper->stockWheel) wheelsHelper->rearCalliperMat->SetColor("_Face_Color_1", color);
}

void CarCustomize::PaintRim(Material& rim, Color color, int materialIndex) const {
    const auto& finish = carCustomizeSetting->materialTypesRim.at(materialIndex);
    rim.SetColor("_Face_Color_1", color);
    rim.SetFloat("_Metallic", finish.metalic);
    rim.SetFloat("_Specular", finish.smot);
    rim.SetFloat("_Coat", finish.quad);
}

void CarCustomize::SetFrontRimColor(Color color, int materialIndex) {
    if (wheelsHelper->frontRimMat) PaintRim(*wheelsHelper->frontRimMat, color, materialIndex);
    currentData->frontRimColor = color;
    currentData->frontWheelMaterialIndex = materialIndex;
}

void CarCustomize::SetRearRimColor(Color color, int materialIndex) {
    if (wheelsHelper->rearRimMat) PaintRim(*wheelsHelper->rearRimMat, color, materialIndex);
    currentData->backRimColor = color;
    currentData->rearWheelMaterialIndex = materialIndex;
}

// Paint comes second because ChangeFrontWheel builds new rims with a new material; colour set
// earlier would stay on the rims it removes.
void CarCustomize::FitFrontWheels() {
    wheelsHelper->ChangeFrontWheel(currentData->frontRimIndex, currentData->frontTiresType);
    SetFrontRimColor(currentData->frontRimColor.GetColor(), currentData->frontWheelMaterialIndex);
}

void CarCustomize::FitRearWheels() {
    wheelsHelper->ChangeBackWheel(currentData->backRimIndex, currentData->backTiresType);
    SetRearRimColor(currentData->backRimColor.GetColor(), currentData->rearWheelMaterialIndex);
}

void CarCustomize::SetWheelTypeFront(int index) {
    currentData->frontTiresType = index;
    FitFrontWheels();
}

void CarCustomize::SetWheelTypeBack(int index) {
    currentData->backTiresType = index;
    FitRearWheels();
}

void CarCustomize::SetRimsTypeFront(int index) {
    currentData->frontRimIndex = index;
    FitFrontWheels();
}

void CarCustomize::SetRimsTypeBack(int index) {
    currentData->backRimIndex = index;
    FitRearWheels();
}

void CarCustomize::SetWheelColorFront(Color color) {
    currentData->wheelColorFront = color;
    // The helper takes both axles in one call, so the other axle's colour is passed along from the
    // current look.
    wheelsHelper->SetWheelColor(color, WheelColorRear());
}

void CarCustomize::SetWheelColorRear(Color color) {
    currentData->wheelColorRear = color;
    wheelsHelper->SetWheelColor(WheelColorFront(), color);
}

void CarCustomize::SetRimOffsetFront(float offset) {
    currentData->frontRimOffset = offset;
    wheelsHelper->SetRimOffset(offset, RimOffsetBack());
}

void CarCustomize::SetRimOffsetBack(float offset) {
    currentData->backRimOffset = offset;
    wheelsHelper->SetRimOffset(RimOffsetFront(), offset);
}

void CarCustomize::SetRimSizeFront(float size) {
    currentData->frontRimSize = size;
    wheelsHelper->SetRimSize(size, RimSizeBack());
}

void CarCustomize::SetRimSizeBack(float size) {
    currentData->backRimSize = size;
    wheelsHelper->SetRimSize(RimSizeFront(), size);
}

void CarCustomize::SetFrontWheelOffset(float offset) {
    currentData->frontWheelOffset = offset;
    wheelsHelper->ChangeFrontWheelOffset(offset);
}

void CarCustomize::SetRearWheelOffset(float offset) {
    currentData->rearWheelOffset = offset;
    wheelsHelper->ChangeRearWheelOffset(offset);
}

void CarCustomize::SetFrontWheelCamber(float degrees) {
    currentData->frontWheelCamber = degrees;
    wheelsHelper->ChangeFrontWheelCamber(degrees);
}

void CarCustomize::SetRearWheelCamber(float degrees) {
    currentData->rearWheelCamber = degrees;
    wheelsHelper->ChangeRearWheelCamber(degrees);
}

// FULL_BODY with index 2 puts 2 into the seven parts that have variants and into fullBody. The
// index must exist in the list of each part touched, or ShowOnly throws.
void CarCustomize::SetPart(Part partType, int index) {
    const int oldFront = currentData->fFender, oldRear = currentData->rFender;
    const bool wholeKit = partType == Part::FULL_BODY;
    for (const Slot& slot : Slots) {
        if (!slot.variants || (slot.type != partType && !wholeKit)) continue;
        ShowOnly(this->*slot.variants, index);
        (*currentData).*slot.fitted = index;
    }
    if (wholeKit) currentData->fullBody = index;
    if (wholeKit || partType == Part::FRONT_FENDER || partType == Part::REAR_FENDER) {
        ShiftOffsetsWithFenders(oldFront, oldRear);
    }
}

// With no record stored, the list is built from the saved look, so the result then depends on
// savedData.
Owned CarCustomize::LoadOwnedParts() const {
    return Data::LoadData(OwnedPartsKey + Data::CurrentCarID(), Owned(*savedData));
}

// For a kit only fullBody is written here; its parts are saved as SetPart left them. If no row
// matches, the current look is still saved.
void CarCustomize::UsePart(Part partType, int index, std::optional<WheelSelectType> axle) {
    for (const Slot& slot : SlotsOf(partType, axle)) (*currentData).*slot.fitted = index;
    SaveData();
}

void CarCustomize::BuyPart(Part partType, int index, std::optional<WheelSelectType> axle) {
    // Read before UsePart, which replaces the saved look that the fallback list is built from.
    Owned owned = LoadOwnedParts();
    for (const Slot& slot : SlotsOf(partType, axle)) (owned.*slot.owned).push_back(index);
    UsePart(partType, index, axle);
    Data::SaveData(owned, OwnedPartsKey + Data::CurrentCarID());
}

// BOTH asks for the part on both axles: owned at the front alone gives false.
bool CarCustomize::IsHavePart(Part partType, int index, WheelSelectType axle) const {
    const Owned owned = LoadOwnedParts();
    return HoldsForEach(SlotsOf(partType, axle), [&](const Slot& slot) { return Contains(owned.*slot.owned, index); });
}

bool CarCustomize::IsUsed(Part partType, int index, std::optional<WheelSelectType> axle) const {
    return HoldsForEach(SlotsOf(partType, axle), [&](const Slot& slot) { return (*savedData).*slot.fitted == index; });
}

// For rims, callipers and wheels, color is the front and color2 the rear, and a change on one axle
// is enough.
bool CarCustomize::IsColorChange(CustomizeColorType type, Color color, Color color2) const {
    using enum ::CustomizeColorType;
    switch (type) {
        case BODY: return Differs(color, savedData->bodyColor);
        case BODY2: return Differs(color2, savedData->bodyColor2);
        case RIM: return Differs(color, savedData->frontRimColor) || Differs(color2, savedData->backRimColor);
        case CALLIPER:
            return Differs(color, savedData->frontCalliperColor) || Differs(color2, savedData->backCalliperColor);
        case WHEEL: return Differs(color, savedData->wheelColorFront) || Differs(color2, savedData->wheelColorRear);
        case GLASS: return SerilizeColor(color) != savedData->glassColor;
        default: return false;
    }
}

// A second colour that merely follows a changed first one is no change of its own. With red and
// blue saved, green and green give false, green and yellow true, and red and green true.
bool CarCustomize::IsColor2Change(Color color1, Color color2) const {
    if (Differs(color1, savedData->bodyColor) && !Differs(color2, color1)) return false;
    return Differs(color2, savedData->bodyColor2);
}

// One index is held against both axles: with 1 saved at the front and 2 at the rear, 1 is still a
// change.
bool CarCustomize::IsMatIndexChange(CustomizeColorType type, int index) const {
    if (type == CustomizeColorType::BODY) return index != savedData->bodyMaterialIndex;
    return type == CustomizeColorType::RIM &&
           (index != savedData->frontWheelMaterialIndex || index != savedData->rearWheelMaterialIndex);
}
