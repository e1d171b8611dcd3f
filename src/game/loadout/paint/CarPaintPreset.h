// Plain records for whole paint jobs: as authored, as chosen and as stored.
#pragma once

#include <deque>

#include "engine/core/Component.h"
#include "engine/core/Lists.h"
#include "engine/math/Color.h"
#include "engine/render/ResourceCodecs.h"
#include "game/loadout/paint/CarPaintProfileDatabase.h"

// Holds the textures themselves, whereas CarPaintChannelSave holds ids and text.
struct CarPaintSelection {
    std::string paintType;
    engine::Color color = engine::Color::White;
    CarPaintFinishType finishType = CarPaintFinishType::Matte;
    bool useSkin = false;
    engine::TexturePtr skinTexture;
    engine::TexturePtr secondaryTexture;

    // A new member takes part in archiving once it is listed here under a name of its own.
    void Fields(engine::Archive& a) {
        a("paintType", paintType)("color", color)("finishType", finishType)("useSkin", useSkin);
        a("skinTexture", skinTexture)("secondaryTexture", secondaryTexture);
    }
};

// What one finish means in shader values. The starting numbers equal those of
// CarColorApplier::FinishValues.
struct CarPaintFinishValue {
    CarPaintFinishType finishType = CarPaintFinishType::Matte;
    float metallic = 0;
    float smoothness = 0.5f;
    float coat = 0;
    float coatSmoothness = 0;

    void Fields(engine::Archive& a) {
        a("finishType", finishType)("metallic", metallic)("smoothness", smoothness)("coat", coat);
        a("coatSmoothness", coatSmoothness);
    }
};

struct CarPaintPresetEntry : CarPaintSelection {
    std::vector<CarPaintFinishValue> finishValues;

    // Null when the entry lists no values for that finish; there is no fallback to matte here. Of
    // duplicates, the first counts.
    const CarPaintFinishValue* TryGetFinishValue(CarPaintFinishType finish) const {
        return engine::FindIf(finishValues, [finish](const auto& value) { return value.finishType == finish; });
    }

    void Fields(engine::Archive& a) {
        // This method hides the base's, so the selection's members are archived only through this
        // explicit call.
        CarPaintSelection::Fields(a);
        a("finishValues", finishValues);
    }
};

class CarPaintPreset : public engine::Asset {
public:
    std::vector<CarPaintPresetEntry> entries;

    // The pointer leads into `entries` and holds until that list changes.
    const CarPaintPresetEntry* TryGetEntry(const std::string& paintType, bool ignoreCase) const {
        return FindByPaintType(entries, paintType, ignoreCase);
    }

    void Fields(engine::Archive& a) override { a("entries", entries); }
};

class CarPaintPresetHolder : public engine::Component {
public:
    // May be null, and DefaultPreset passes it on unchecked.
    const CarPaintPreset* defaultPreset = nullptr;

    const CarPaintPreset* DefaultPreset() const { return defaultPreset; }
};

struct CarPaintRuntimeState {
    std::vector<CarPaintSelection> selections;

    // Gives access for editing in place. Adding to `selections` may move its elements, so fetch
    // the pointer again afterwards.
    CarPaintSelection* TryGetSelection(const std::string& paintType, bool ignoreCase) {
        return FindByPaintType(selections, paintType, ignoreCase);
    }
};

// Plain values alone: the colour as text, the finish as its number and the textures by id.
struct CarPaintChannelSave {
    std::string paintType;
    std::string colorHtml;
    int finishType = 0;
    bool useSkin = false;
    std::string skinTextureId;
    std::string secondaryTextureId;
};

struct CarPaintSaveData {
    // A deque keeps its elements in place when one is added at the end, so a reference from
    // GetOrCreateChannel survives the creation of further channels. A vector would not promise
    // that.
    std::deque<CarPaintChannelSave> channels;

    CarPaintChannelSave* TryGetChannel(const std::string& paintType, bool ignoreCase) {
        return FindByPaintType(channels, paintType, ignoreCase);
    }
    CarPaintChannelSave& GetOrCreateChannel(const std::string& paintType) {
        // Ignoring case keeps one record per channel: asking for "color" returns an existing
        // "Color". A new record takes the caller's spelling.
        CarPaintChannelSave* channel = TryGetChannel(paintType, true);
        return channel ? *channel : channels.emplace_back(CarPaintChannelSave{.paintType = paintType});
    }
};
