// Writes pro-material values onto the renderers below it whose names contain an entry's name.
#pragma once

#include "engine/core/Component.h"
#include "game/classic/core/records/CarCustomizeSetting.h"

class MaterialProparty : public engine::Component {
public:
    using Entries = std::vector<CarCustomizeSetting::ProMatType>;

    Entries proMaterials;  // these win over the asset's
    CarCustomizeSetting* Carcustomize = nullptr;
    bool overideAOTexture = false;    // unused
    engine::TexturePtr overideAOTex;  // for the asset's entries

    void OnProMaterialMatched(engine::Object& matchedObject, int index, const Entries& entries, bool overrideAo) const;

    void OnStart() override;

private:
    void WriteMatches(engine::Object& from, const Entries& entries, bool overrideAo) const;
};
