// A classic car's look: the current one, which screens edit and preview, and the saved one.
#pragma once

#include "engine/core/Component.h"
#include "engine/storage/Loader.h"
#include "game/classic/core/records/CarCustomizeSetting.h"
#include "game/vehicle/MenuLinks.h"
#include "game/vehicle/loading/CarLoadType.h"
#include "game/vehicle/records/CarCustomizeData.h"

class CarDatas;
class WheelsHelper;

// Setters show at once and change the current look only. Records are stored under the current car's id.
class CarCustomize : public engine::Component {
public:
    using CustomizePartType = ::CustomizePartType;
    using CustomizeColorType = ::CustomizeColorType;
    using SerilizeColor = ::SerilizeColor;
    using CarCustomizeData = ::CarCustomizeData;
    using CarCustomizeHaveData = ::CarCustomizeHaveData;
    using ProMatEntry = std::shared_ptr<CarCustomizeSetting::ProMatType>;
    using Variants = std::vector<engine::Ref<engine::Object>>;

    static constexpr std::string_view BodyEntryName = "Paint(Color)";
    // Each is followed by the car's id.
    static inline const std::string LookKey = "CarCustomizeData", OwnedPartsKey = "CarCustomizeHaveData";

    std::vector<ProMatEntry> bodyMaterials;  // those of proMaterials that are the body
    std::vector<ProMatEntry> proMaterials;
    std::vector<std::string> vinils;  // texture keys
    engine::Ref<engine::Renderer> glassMeshRenderer;
    CarCustomizeSetting* carCustomizeSetting = nullptr;
    // Two objects, except on a show car or a level's car with nothing stored: there both name one look, so that
    // what it previews counts as saved.
    std::shared_ptr<CarCustomizeData> currentData = std::make_shared<CarCustomizeData>(), savedData = currentData;
    engine::Ref<WheelsHelper> wheelsHelper;
    std::vector<float> frontFenderOffsets{0, 0, 0, 0}, rearFenderOffsets{0, 0, 0, 0};
    float wheelOffsetMin = -0.1f, wheelOffsetMax = 0.8f;
    Variants fBumper, fFender, rFender, rBumper, hood, skirt, spoiler;

    void Init(CarLoadType loadType);
    // Drops the previews.
    void SetDefault();
    void SaveData();

    float RimOffsetFront() const { return currentData->frontRimOffset; }
    float RimOffsetBack() const { return currentData->backRimOffset; }
    float RimSizeFront() const { return currentData->frontRimSize; }
    float RimSizeBack() const { return currentData->backRimSize; }
    float FrontWheelOffset() const { return currentData->frontWheelOffset; }
    float RearWheelOffset() const { return currentData->rearWheelOffset; }
    float FrontWheelCamber() const { return currentData->frontWheelCamber; }
    float RearWheelCamber() const { return currentData->rearWheelCamber; }
    int BodyTexture() const { return currentData->BodyTextureIndex; }
    int BodyVinils() const { return currentData->VinilsTextureIndex; }
    int WheelTypeFront() const { return currentData->frontTiresType; }
    int WheelTypeBack() const { return currentData->backTiresType; }
    int RimsTypeFront() const { return currentData->frontRimIndex; }
    int RimsTypeBack() const { return currentData->backRimIndex; }
    engine::Color WheelColorFront() const { return currentData->wheelColorFront.GetColor(); }
    engine::Color WheelColorRear() const { return currentData->wheelColorRear.GetColor(); }
    engine::Color GlassMat() const;
    // These four are white on a car with stock wheels.
    engine::Color FrontCalliperColor() const;
    engine::Color RearCalliperColor() const;
    engine::Color FrontRimColor() const;
    engine::Color RearRimColor() const;
    engine::Color BodyColor() const { return bodyMaterials.at(0)->proMat.Face_Color_1; }
    engine::Color BodyColor2() const { return bodyMaterials.at(0)->proMat.Face_Color_2; }
    engine::Vec2 BodyMaterialUV() const;

    void SetRimOffsetFront(float offset);
    void SetRimOffsetBack(float offset);
    void SetRimSizeFront(float size);
    void SetRimSizeBack(float size);
    void SetFrontWheelOffset(float offset);
    void SetRearWheelOffset(float offset);
    void SetFrontWheelCamber(float degrees);
    void SetRearWheelCamber(float degrees);
    void SetBodyTexture(int index);
    void SetBodyVinils(int index);
    void SetWheelTypeFront(int index);
    void SetWheelTypeBack(int index);
    void SetRimsTypeFront(int index);
    void SetRimsTypeBack(int index);
    void SetWheelColorFront(engine::Color color);
    void SetWheelColorRear(engine::Color color);
    void SetGlassMat(engine::Color color);
    void SetFrontCalliperColor(engine::Color color);
    void SetRearCalliperColor(engine::Color color);
    void SetBodyColor(engine::Color bodyColor, engine::Color bodyColor2, engine::Vec2 UV, int materialIndex);
    void SetFrontRimColor(engine::Color color, int materialIndex);
    void SetRearRimColor(engine::Color color, int materialIndex);
    void SetPart(CustomizePartType partType, int index);

    // Both save the whole current look, and show nothing anew. Wheels and rims need an axle.
    void UsePart(CustomizePartType partType, int index, std::optional<WheelSelectType> axle = {});
    void BuyPart(CustomizePartType partType, int index, std::optional<WheelSelectType> axle = {});
    bool IsHavePart(CustomizePartType partType, int index, WheelSelectType axle = WheelSelectType::FRONT) const;
    bool IsUsed(CustomizePartType partType, int index, std::optional<WheelSelectType> axle = {}) const;
    bool IsHaveWheel() const { return true; }

    // Against the saved look.
    bool IsColorChange(CustomizeColorType type, engine::Color color, engine::Color color2) const;
    bool IsColor2Change(engine::Color color1, engine::Color color2) const;
    bool IsMatIndexChange(CustomizeColorType type, int index) const;
    bool IsBodyTextureChange(int index) const { return index != savedData->BodyTextureIndex; }

    void OnDestroy() override { currentVinilHandle.Release(); }

private:
    void LoadCarCustomize(CarCustomizeData look);
    // A stored look with stock in place of whatever this car does not have.
    CarCustomizeData Wearable(CarCustomizeData look) const;
    void ForceShowData();
    void ShiftOffsetsWithFenders(int oldFront, int oldRear);
    void SetProMaterials() const;
    void SetProMaterialsBodyColor() const;
    void FitFrontWheels();
    void FitRearWheels();
    void PaintRim(engine::Material& rim, engine::Color color, int materialIndex) const;
    engine::Color WheelPartColor(const engine::MaterialPtr& material) const;
    CarCustomizeHaveData LoadOwnedParts() const;

    engine::ResourceHandle<engine::Texture> currentVinilHandle;
    engine::MaterialPtr glassMat;
    CarLoadType carLoadType = CarLoadType::GARAGE;
    engine::Ref<CarDatas> carDatas;
};
