// Paints a car. It sorts the car's renderers into channels by their names, keeps a live state for each channel, and
// writes that state through property blocks, so the shared materials never change.
#pragma once

#include <deque>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "game/loadout/paint/CarPaintProfileDatabase.h"
#include "game/services/ServicesFwd.h"

class CarColorApplier : public engine::Component {
public:
    struct PaintItem {
        std::string objectName;
        std::string paintType;
        engine::Ref<engine::Renderer> targetRenderer;
        std::vector<int> materialIndices;
    };

    struct PaintGroup {
        std::string paintType;
        std::vector<PaintItem> items;
    };

    struct FinishValues {
        float metallic = 0;
        float smoothness = 0.5f;
        float coat = 0;
        float coatSmoothness = 0;
    };

    struct RuntimeChannelState {
        std::string paintType;
        engine::Color color = engine::Color::White;
        CarPaintFinishType finishType = CarPaintFinishType::Matte;
        bool useSkin = false;
        std::string skinItemId;
        std::string secondaryOptionId;
    };

    // How a channel looks before the player paints it, and what each finish means for it.
    struct DefaultChannelState : RuntimeChannelState {
        DefaultChannelState() { paintType = "Color"; }

        engine::TexturePtr fallbackSkinTexture;
        FinishValues matte{0, 0.25f, 0, 0};
        FinishValues metallic{0.85f, 0.8f, 0.1f, 0.6f};
        FinishValues pearl{0.45f, 0.9f, 1, 0.95f};

        // Glossy has no values of its own and looks matte.
        FinishValues GetFinishValues(CarPaintFinishType finish) const;
    };

    // What to change in a channel; whatever is not given stays. An empty id clears.
    struct ChannelValues {
        std::optional<engine::Color> color;
        std::optional<CarPaintFinishType> finishType;
        std::optional<bool> useSkin;
        std::optional<std::string> skinItemId;
        std::optional<std::string> secondaryOptionId;

        void CopyInto(RuntimeChannelState& state) const;
    };

    const CarTrait* carTrait = nullptr;
    const CarPaintProfileDatabase* carProfile = nullptr;
    std::vector<std::string> persistChannels{"Color"};  // those that are read from and written to the save
    bool includeInactive = true;
    bool applyOnAwake = true;
    std::string tokenPrefix = "Paint(";
    char tokenSuffix = ')';
    bool trimSpaces = true;
    bool normalizeToLower = false;
    std::vector<DefaultChannelState> defaultChannels;
    bool verboseLog = true;
    bool allowUnownedSkinPreview = true;

    // A moment later, starts over from the save and so drops every preview.
    void InitializeAndApply() { Start(Appl()); }
    // For when meshes have changed; previews stay.
    void RefreshTargetsAndReapply();
    void ApplyAll();
    void ApplyChannel(const std::string& paintType);

    const std::vector<PaintGroup>& PaintGroups() const { return paintGroups; }
    // Null for an unknown channel. Not to be kept beyond the frame.
    const RuntimeChannelState* GetRuntimeState(const std::string& paintType) const;
    // What the channel would show without previews.
    RuntimeChannelState GetStoredState(const std::string& paintType) const;

    // Without `saveNow` it is a preview. With it only the values given are stored, never another screen's preview.
    void SetChannelValues(const std::string& paintType, const ChannelValues& values, bool applyNow, bool saveNow);
    // These apply and save.
    void SetColorOnly(const std::string& paintType, engine::Color color);
    void SetFinishOnly(const std::string& paintType, CarPaintFinishType finishType);
    void SetSkinOnly(const std::string& paintType, bool useSkin, const std::string& skinItemId);
    void SetSecondaryOnly(const std::string& paintType, const std::string& secondaryOptionId);

    void OnCreate() override;

private:
    engine::Routine Appl();

    std::string NormalizeKey(const std::string& paintType) const;
    std::optional<std::string> TokenKey(const std::string& name) const;
    bool MatchesProfile(const engine::Renderer& renderer, const CarPaintProfileEntry& entry) const;
    std::vector<int> ResolveMaterialIndicesForProfile(const engine::Renderer& renderer,
                                                      const CarPaintProfileEntry& entry) const;
    void CollectPaintGroups();
    void CollectRenderer(engine::Renderer& renderer);

    void BuildInitialRuntimeState();
    std::string GetSaveCarId() const;
    bool IsStored(const std::string& key) const;
    const DefaultChannelState* GetDefaultChannel(const std::string& key) const;
    RuntimeChannelState DefaultState(const std::string& key) const;
    std::optional<RuntimeChannelState> SavedState(const std::string& key) const;
    void Store(const RuntimeChannelState& state);

    engine::TexturePtr ResolveSkinTexture(const std::string& skinItemId) const;
    void PaintChannel(const PaintGroup& group, const RuntimeChannelState& state, const CarPaintProfileEntry& entry);

    std::vector<PaintGroup> paintGroups;
    std::deque<RuntimeChannelState> _runtimeStates;
    ISaveService* _save = nullptr;
    IItemService* _items = nullptr;
};
