// The settings and markers of the rig that photographs items for their icons.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "game/classic/core/records/CustomizeTypes.h"

namespace engine {
class Camera;
class SkinnedMeshRenderer;
}  // namespace engine
class CarCustomize;
class CarCustomizeUISetting;
class InventorySetting;

namespace Talvoric::Tools::Screenshots {

// Marks a camera that photographs car parts.
class PartShotCamera : public engine::Component {
public:
    std::string shotId = "bumper";
    bool isFullCarCamera = false;
    std::string isolateSlotId;  // the slot to show alone

    // Sees to it that its object has an enabled camera.
    void OnCreate() override;
};

}  // namespace Talvoric::Tools::Screenshots

// Marks the rig's manager object.
class SsManager : public engine::Component {};

// Keeps one camera's field of view that of another.
class SSCamera : public engine::Component {
public:
    engine::Ref<engine::Camera> baseCamera, thisCamera;

    void OnUpdate() override;
};

class ObjectScreenshotter : public engine::Component {
public:
    struct SsData {
        std::string carType;
        CustomizePartType partType{};
        int index = 0;
        engine::Ref<engine::Object> partObj;
    };

    std::vector<engine::SpritePtr> temp;  // the pictures taken
    engine::Ref<engine::Camera> captureCamera;
    int width = 512, height = 512;
    std::string savePath = "Assets/Screenshots/";
    std::string currentPath;  // of the file written last
    std::vector<SsData> objectsToCapture;
    bool specialCar = false;
    bool overideMat = false;
    engine::MaterialPtr targetMaterial;
    engine::Ref<::SsManager> SsManager;
    InventorySetting* inventorySetting = nullptr;
    std::string manuelType;
    std::vector<engine::Ref<engine::Object>> manuelObj;
    std::vector<engine::TexturePtr> wheelObj;
    engine::Ref<engine::SkinnedMeshRenderer> meshrenderer;
    CarCustomizeUISetting* customizeUI = nullptr;
    engine::Ref<CarCustomize> carCustomize;
    std::vector<engine::Color> vinilColor;
};
