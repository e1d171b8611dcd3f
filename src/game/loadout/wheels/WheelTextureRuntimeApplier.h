// Puts wheel textures on a car's tyres, through property blocks, and follows the car's fitted ones.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "game/services/ServicesFwd.h"

class WheelTextureRuntimeApplier : public engine::Component {
public:
    using Renderers = std::vector<engine::Ref<engine::Renderer>>;

    Renderers frontWheelRenderers;
    Renderers rearWheelRenderers;
    // Of each list, the first property that a material has is written.
    std::vector<std::string> textureProps{"_BaseMap", "_MainTex", "_BaseColorMap"};
    std::vector<std::string> colorProps{"_BaseColor", "_Color"};

    // For ApplyTexture, which finds the tyres by a token in names, "Paint(Wheel)", ignoring case.
    bool debugLogs = false;
    bool includeInactive = true;
    bool matchRendererObjectName = true;
    bool matchMaterialName = false;
    std::string tokenPrefix = "Paint(";
    char tokenSuffix = ')';
    std::string tokenInside = "Wheel";
    bool matchParentsUntilThis = true;
    engine::Color wheelColor = engine::Color::White;
    bool applyColorToo = false;

    const CarTrait* _carTrait = nullptr;

    // A service that is not given is taken from the locator. Unbound, it shows the active vehicle's textures.
    void Bind(const std::string& carId, ICarPartEquipService* equip, IItemService* items, ISaveService* save,
              bool applyNow);
    // The fitted textures of an owned car, each only when the car owns it.
    void ApplyFromEquip();
    // Grants the item when it is not owned, and shows it on both axles.
    void ApplyFromEquip(const std::string& itemId);
    bool IsOwnedWheelTextureForCar(const std::string& itemId) const;

    // None of these saves anything.
    void Apply(const Renderers& renderers, const engine::TexturePtr& tex) const;
    void ApplyTextureFront(const engine::TexturePtr& tex) const { Apply(frontWheelRenderers, tex); }
    void ApplyTextureRear(const engine::TexturePtr& tex) const { Apply(rearWheelRenderers, tex); }
    void ApplyTextureAll(const engine::TexturePtr& tex) const;
    void ApplyTexture(const engine::TexturePtr& tex);

    void OnCreate() override { CacheRenderers(); }
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override { Unhook(); }

private:
    void CacheRenderers();
    void Connect(ICarPartEquipService* equip, IItemService* items, ISaveService* save);
    void Unhook();
    void OnEquipChanged(const std::string& carId);
    engine::TexturePtr TextureOf(const std::string& itemId) const;
    bool SetSlotTexture(engine::Renderer& renderer, int slot, const engine::TexturePtr& tex) const;
    void SetSlotColor(engine::Renderer& renderer, int slot) const;
    bool IsWheelTarget(const engine::Renderer& renderer, const engine::Material& material) const;
    std::optional<std::string> TryExtractTokenInside(const std::string& name) const;

    Renderers _renderers;
    ICarPartEquipService* _equip = nullptr;
    IItemService* _items = nullptr;
    ISaveService* _save = nullptr;
    std::string _carId;
    bool _bound = false;
};
