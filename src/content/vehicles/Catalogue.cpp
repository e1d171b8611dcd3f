/*
 * Registers the builders behind the catalogue's keys: a template for each rim in both generations,
 * and texture families for tyres, patterns and pictures.
 */
#include "content/vehicles/Catalogue.h"

#include "content/vehicles/VehiclePictures.h"
#include "content/vehicles/WheelModel.h"
#include "engine/render/Texture.h"
#include "engine/storage/Resources.h"

using namespace engine;

namespace content {

void RegisterVehicleModels() {
    for (const std::string_view rim : RimIds) {
        for (const Generation generation : {Generation::Classic, Generation::Garage}) {
            // The builder keeps copies of the rim and generation, since it can run long after
            // these loops have ended.
            Template::Register(RimTemplate(rim, generation).Name(),
                               [=](Object& root) { BuildRim(root, rim, generation); });
        }
    }
    for (const std::string& folder : {TyreTextureKey(""), PatternTextureKey("")}) {
        Resources::RegisterFamily<Texture>(
            folder, [](const std::string& key) { return Texture::FromDrawing(key, {.wrap = TextureWrap::Repeat}); });
    }
    Resources::RegisterFamily<Texture>("pictures/", [](const std::string& key) {
        const TexturePtr picture = VehiclePicture(key);
        // A key without a picture passes on null, so the name is set only on a real one.
        if (picture) picture->name = key;
        return picture;
    });
}

}  // namespace content
