/*
 * Makes the game's content available by calling each registration in turn, from the texture
 * families through sounds, vehicles, maps and scenes to the icon sprites. It has to run before a
 * scene is opened or a template looked up.
 */
#include "content/Content.h"

#include "content/maps/Maps.h"
#include "content/scenes/DrivingScenes.h"
#include "content/scenes/EntryScenes.h"
#include "content/scenes/garage/GarageScenes.h"
#include "content/scenes/menu/MenuScene.h"
#include "content/sounds/Sounds.h"
#include "content/vehicles/Catalogue.h"
#include "content/vehicles/ClassicCar.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"

namespace content {

void RegisterContent() {
    engine::Texture::RegisterFamilies();
    RegisterSounds();
    RegisterEntryScenes();
    RegisterVehicleModels();
    RegisterClassicCars();
    RegisterMaps();
    RegisterMenuScene();
    RegisterDrivingScenes();
    RegisterGarageScenes();
    engine::ui::RegisterIconSprites();
}

}  // namespace content
