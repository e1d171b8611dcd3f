// For each paint channel: how its renderers and materials are recognised, and which shader properties take its values.
#pragma once

#include "engine/core/Text.h"
#include "engine/storage/Assets.h"

// CarColorApplier stores these as numbers, Matte as 0 up to Glossy as 3. Reordering them would
// change paint that is already saved, so a new finish belongs at the end.
enum class CarPaintFinishType { Matte, Metallic, Pearl, Glossy };
ENUM_NAMES(CarPaintFinishType, Matte, Metallic, Pearl, Glossy)

// The first record with that `paintType`; null when there is none, or the type is blank.
template <class List>
auto FindByPaintType(List& records, const std::string& paintType, bool ignoreCase) -> decltype(&records.front()) {
    if (engine::IsBlank(paintType)) return nullptr;
    // The result points into the caller's own container, and to const when that is const. It holds
    // as long as the container leaves the element in place.
    for (auto& record : records) {
        if (ignoreCase ? engine::EqualsIgnoreCase(record.paintType, paintType) : record.paintType == paintType) {
            return &record;
        }
    }
    return nullptr;
}

// Describes one channel. Matching reads the token and keyword members, and painting reads the
// property names.
struct CarPaintProfileEntry {
    std::string paintType;
    bool usePaintToken = true;       // a token in the renderer's name decides alone
    std::string explicitPaintToken;  // the paint type when blank
    // The keywords below count only while this is on; the same goes for the material pair.
    bool matchRendererObjectName = false;
    std::vector<std::string> rendererNameKeywords;
    bool matchMaterialName = false;
    std::vector<std::string> materialNameKeywords;
    // From here on, the names of the shader properties that receive the channel's values. A name
    // that a material does not have is passed over for that material.
    std::string colorPropertyName = "_BaseColor";
    std::string metallicPropertyName = "_Metallic";
    std::string smoothnessPropertyName = "_Smoothness";
    std::string coatPropertyName = "_CoatMask";
    std::string coatSmoothnessPropertyName = "_CoatSmoothness";
    std::string skinEnabledPropertyName = "_UseSkin";
    std::string skinTexturePropertyName = "_BaseMap";
    std::string secondaryTexturePropertyName = "_DetailMap";

    // Compared with tokens in renderer names and in material names alike. With the type "Color"
    // and a blank explicit token, "Paint(Color)" is expected under the default prefix.
    const std::string& GetExpectedToken() const {
        return engine::IsBlank(explicitPaintToken) ? paintType : explicitPaintToken;
    }

    void Fields(engine::Archive& a) {
        a("paintType", paintType)("usePaintToken", usePaintToken)("explicitPaintToken", explicitPaintToken);
        a("matchRendererObjectName", matchRendererObjectName)("rendererNameKeywords", rendererNameKeywords);
        a("matchMaterialName", matchMaterialName)("materialNameKeywords", materialNameKeywords);
        a("colorPropertyName", colorPropertyName)("metallicPropertyName", metallicPropertyName);
        a("smoothnessPropertyName", smoothnessPropertyName)("coatPropertyName", coatPropertyName);
        a("coatSmoothnessPropertyName", coatSmoothnessPropertyName);
        a("skinEnabledPropertyName", skinEnabledPropertyName)("skinTexturePropertyName", skinTexturePropertyName);
        a("secondaryTexturePropertyName", secondaryTexturePropertyName);
    }
};

class CarPaintProfileDatabase : public engine::Asset {
public:
    // The order matters: a renderer with a token, or one whose slots are all taken, goes to the
    // first entry that fits and is not offered to later ones.
    std::vector<CarPaintProfileEntry> entries;

    // With `ignoreCase`, entries that differ by case alone count as the same, and the first of
    // them is returned.
    const CarPaintProfileEntry* TryGetProfile(const std::string& paintType, bool ignoreCase) const {
        return FindByPaintType(entries, paintType, ignoreCase);
    }

    void Fields(engine::Archive& a) override { a("entries", entries); }
};
