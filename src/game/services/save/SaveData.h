// Everything the player has, as one tree of records. Field names and order are the save file's keys.
// Lists whose records are handed out by reference are deques, so that appending moves none of them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/storage/DequeCodec.h"
#include "game/services/economy/Money.h"

namespace Talvoric::Service::Save {

// The player's name, chosen car and first-launch grant. SetActiveVehicle in SaveService changes
// the car id and skips the write when the id is the same.
struct ProfileData {
    std::string playerName;
    std::string activeVehicleId;
    int starterReward = 0;  // 1 once the first-launch grant was given

    // SaveData goes through both ToJson and FromJson, and a Fields method like this one is where a
    // record names its keys. A member added to a struct has to be added to its Fields too, or it
    // stays out of the file.
    void Fields(engine::Archive& a) {
        a("playerName", playerName)("activeVehicleId", activeVehicleId)("starterReward", starterReward);
    }
};

// A flag of its own, kept apart from starterReward in ProfileData: setting one does not set the
// other.
struct StartRewardData {
    bool money = false;

    void Fields(engine::Archive& a) { a("money", money); }
};

// Both lists are vectors, so a reference to a balance or a transaction may dangle once another is
// appended.
struct EconomySave {
    std::vector<CurrencyAmount> balances;
    std::vector<EconTransaction> history;

    void Fields(engine::Archive& a) { a("balances", balances)("history", history); }
};

// The record's existence is what ownership means: HasOwnedItem only asks whether one with this id
// is present, whatever the two flags say.
struct ItemState {
    std::string id;
    int inventory = 0;  // 0 lists the item in the inventory screen, where it can be sold
    // 1 marks the item as in use. SetItemUse sets both flags to 1, and putting the item back in
    // the inventory (inventory 0) clears this one.
    int use = 0;

    void Fields(engine::Archive& a) { a("id", id)("inventory", inventory)("use", use); }
};

// SaveService hands out pointers to these records. Appending to a deque keeps them valid, while
// erasing from the middle would not.
struct ItemSave {
    std::deque<ItemState> items;

    void Fields(engine::Archive& a) { a("items", items); }
};

// Shared by the parts of CarStateSave and the slots of CarEquippedParts, so renaming a key here
// changes both branches of the file.
struct SlotEquippedPart {
    std::string slotId;
    std::string variantId;

    void Fields(engine::Archive& a) { a("slotId", slotId)("variantId", variantId); }
};

// Carries no car id because the enclosing CarStateSave names the car; SkinEquipEntry is the flat
// form that does.
struct SkinEquipSlot {
    int slot = 0;
    std::string skinId;

    void Fields(engine::Archive& a) { a("slot", slot)("skinId", skinId); }
};

// Shared by CarStateSave and CarPerformancePerCarSave, so its keys appear in two branches.
struct CategoryEquippedUpgrade {
    std::string categoryId;
    std::string upgradeId;

    void Fields(engine::Archive& a) { a("categoryId", categoryId)("upgradeId", upgradeId); }
};

struct ActiveRimSave {
    std::string frontRimId;
    std::string rearRimId;

    void Fields(engine::Archive& a) { a("frontRimId", frontRimId)("rearRimId", rearRimId); }
};

// Slider positions from 0 to 1.
struct WheelTuningAxleSave {
    float size01 = 0.5f;
    float width01 = 0.5f;
    // Starts at the low end, unlike its neighbours: an untouched axle is 0.5, 0.5, 0, 0.5, 0.5.
    float third01 = 0;
    float camber01 = 0.5f;
    float offset01 = 0.5f;

    void Fields(engine::Archive& a) {
        a("size01", size01)("width01", width01)("third01", third01)("camber01", camber01)("offset01", offset01);
    }
};

// Used once per car in CarStateSave and once at the root of SaveData, where no car id goes with
// it.
struct WheelTuningPerCarSave {
    WheelTuningAxleSave front;
    WheelTuningAxleSave rear;

    void Fields(engine::Archive& a) { a("front", front)("rear", rear); }
};

// All that is stored for one car under garage, found by carId. The lists inside are vectors, so a
// reference to one of their elements is short-lived even though the car record itself stays put.
struct CarStateSave {
    std::string carId;
    std::vector<SlotEquippedPart> parts;
    std::vector<SkinEquipSlot> skins;
    std::vector<CategoryEquippedUpgrade> performance;
    ActiveRimSave rims;
    std::vector<std::string> ownedRimIds;
    std::vector<std::string> ownedWheelIds;
    std::vector<std::string> ownedWheelTextureIds;
    WheelTuningPerCarSave wheelTuning;
    // Stays 0 until something stamps the record.
    std::int64_t lastUpdatedUnix = 0;

    // Three statements only for line length; the key order runs on from one to the next.
    void Fields(engine::Archive& a) {
        a("carId", carId)("parts", parts)("skins", skins)("performance", performance)("rims", rims);
        a("ownedRimIds", ownedRimIds)("ownedWheelIds", ownedWheelIds)("ownedWheelTextureIds", ownedWheelTextureIds);
        a("wheelTuning", wheelTuning)("lastUpdatedUnix", lastUpdatedUnix);
    }
};

struct CarGarageSave {
    std::deque<CarStateSave> cars;

    void Fields(engine::Archive& a) { a("cars", cars); }
};

// One car's parts by slot, held outside the garage branch with its own carId.
struct CarEquippedParts {
    std::string carId;
    std::vector<SlotEquippedPart> slots;

    void Fields(engine::Archive& a) { a("carId", carId)("slots", slots); }
};

struct CarPartsSave {
    std::vector<CarEquippedParts> cars;

    void Fields(engine::Archive& a) { a("cars", cars); }
};

// SaveCarPaintChannel fills this struct by position. Swapping two members of the same type, such
// as skinItemId and secondaryOptionId, would still compile but store each value under the other's
// key.
struct CarPaintChannelState {
    // The key of the channel within its car: lookups compare this and nothing else.
    std::string paintType;
    std::string colorHtml;
    int finishType = 0;
    bool useSkin = false;
    std::string skinItemId;
    std::string secondaryOptionId;

    void Fields(engine::Archive& a) {
        a("paintType", paintType)("colorHtml", colorHtml)("finishType", finishType)("useSkin", useSkin);
        a("skinItemId", skinItemId)("secondaryOptionId", secondaryOptionId);
    }
};

// A car's channels are created on demand, so an empty list is normal for a car whose record was
// just made.
struct CarPaintVehicleState {
    std::string carId;
    std::deque<CarPaintChannelState> channels;

    void Fields(engine::Archive& a) { a("carId", carId)("channels", channels); }
};

struct CarPaintSaveRoot {
    std::deque<CarPaintVehicleState> vehicles;

    void Fields(engine::Archive& a) { a("vehicles", vehicles); }
};

// One flat row per car and slot, so finding a car's skins means filtering by carId.
struct SkinEquipEntry {
    std::string carId;
    int slot = 0;
    std::string skinId;

    void Fields(engine::Archive& a) { a("carId", carId)("slot", slot)("skinId", skinId); }
};

struct SkinInventorySave {
    std::vector<std::string> ownedSkinIds;
    std::vector<SkinEquipEntry> equipped;

    void Fields(engine::Archive& a) { a("ownedSkinIds", ownedSkinIds)("equipped", equipped); }
};

struct CarPerformancePerCarSave {
    std::string carId;
    std::vector<CategoryEquippedUpgrade> categories;

    void Fields(engine::Archive& a) { a("carId", carId)("categories", categories); }
};

struct CarPerformanceSave {
    std::deque<CarPerformancePerCarSave> cars;

    void Fields(engine::Archive& a) { a("cars", cars); }
};

// The root that is written to a slot's file as a whole. SaveService keeps each loaded tree alive
// and treats the last as the live one.
struct SaveData {
    std::string version = "1.0.0";
    std::int64_t createdUnix = 0;
    // Unix seconds, equal to createdUnix in a new tree and stamped again by every Write, even one
    // that then fails.
    std::int64_t updatedUnix = 0;
    ProfileData profile;
    EconomySave economy;
    ItemSave item;
    CarGarageSave garage;
    CarPartsSave carParts;
    CarPaintSaveRoot carPaint;
    SkinInventorySave skin;
    CarPerformanceSave performance;
    WheelTuningPerCarSave wheelTuning;
    StartRewardData startReward;

    void Fields(engine::Archive& a) {
        a("version", version)("createdUnix", createdUnix)("updatedUnix", updatedUnix)("profile", profile);
        a("economy", economy)("item", item)("garage", garage)("carParts", carParts)("carPaint", carPaint);
        a("skin", skin)("performance", performance)("wheelTuning", wheelTuning)("startReward", startReward);
    }
};

// A stacking inventory, which is no branch of the tree.
struct InventoryEntry {
    std::string itemId;
    int qty = 0;
    int overflowQty = 0;

    void Fields(engine::Archive& a) { a("itemId", itemId)("qty", qty)("overflowQty", overflowQty); }
};

struct InventorySave {
    std::vector<InventoryEntry> entries;

    void Fields(engine::Archive& a) { a("entries", entries); }
};

}  // namespace Talvoric::Service::Save
