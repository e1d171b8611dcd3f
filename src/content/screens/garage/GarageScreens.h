// The screens of the newer garage, each of which adds itself to the shell.
#pragma once

#include "content/screens/garage/GarageShell.h"

class CarPartShopScreen;
class ContainerShopScreen;
class GarageItemServiceScreen;

namespace content::garage_screens {

struct HomeParts {
    kit::ButtonNode store, customize, inventory;
    kit::RectNode offers;  // a column
    GarageItemServiceScreen& switcher;
};
HomeParts AddHome(GarageShell& shell);
// Offers the shown car's own crate for watching an advertisement.
void AddSponsorOffer(GarageShell& shell, engine::Object& offers, ContainerShopScreen& warehouse);

void AddCarShop(GarageShell& shell, kit::RectNode page);
void AddBundleShop(GarageShell& shell, kit::RectNode page, GarageUIState state);
ContainerShopScreen& AddWarehouse(GarageShell& shell, kit::RectNode page, const GarageShell::Section& store);
void AddPackShop(kit::RectNode page, CurrencyType currency);

void AddPerformanceShop(kit::RectNode page);
CarPartShopScreen& AddPartShop(GarageShell& shell, kit::RectNode page);
// The tabs Wheels and Rim, which share the axle selector and the tuning sliders.
void AddWheelShops(GarageShell& shell, const GarageShell::Section& customize);
void AddPaintShop(GarageShell& shell, kit::RectNode page);
void AddVinylShop(GarageShell& shell, kit::RectNode page);

void AddInventory(GarageShell& shell, const GarageShell::Section& section);

}  // namespace content::garage_screens
