/*
 * Turns a key into a rendered picture. VehiclePicture splits the key at its slashes and picks a
 * builder by kind and id; the builder checks its arguments and gives Picture::Of a callback that
 * sets the model up under a root. Car pictures all pass through CarPicture, which builds the car
 * and then lets a dress callback change it. IndexOf and NumberIn report a bad word as -1, and the
 * builders turn that into a null picture.
 */
#include "content/vehicles/VehiclePictures.h"

#include <algorithm>
#include <span>

#include "content/vehicles/CarModel.h"
#include "content/vehicles/CargoModel.h"
#include "content/vehicles/VehicleDescription.h"
#include "engine/core/Text.h"
#include "engine/render/Picture.h"

using namespace engine;

namespace content {
namespace {

using Words = std::vector<std::string>;
using Dress = std::function<void(const CarModel&)>;

constexpr std::string_view None = "none";

PictureSettings Wide(float pitch, float yaw) {
    return {.width = 512, .height = 288, .viewEuler = {pitch, yaw, 0}, .margin = 0.03f};
}

// -1 when it is not there.
int IndexOf(std::span<const std::string_view> ids, std::string_view id) {
    const auto found = std::ranges::find(ids, id);
    return found == ids.end() ? -1 : static_cast<int>(found - ids.begin());
}

// Compares the word with the text of each number in the range, so "07", "+7" and "7x" all give -1,
// and nothing throws on a word that is no number.
int NumberIn(const std::string& word, int from, int to) {
    for (int number = from; number <= to; ++number) {
        if (word == std::to_string(number)) return number;
    }
    return -1;
}

TexturePtr CarPicture(const std::string& id, const PictureSettings& settings, const Dress& dress) {
    return Picture::Of(
        [=](Object& root) {
            const CarModel car = BuildCarModel(root, id);
            car.contactShadow->object().SetActive(false);
            dress(car);
        },
        settings);
}

// Wide fenders need the wheels moved out with them. The new place is reckoned from the centre at
// rest, so fitting one variant after another does not add up: with a centre at x -0.8 and an
// offset of 0.03 the hub goes to -0.83. The variant must be a valid index into fenderOffsets.
void Wear(const CarModel& car, PartSlot slot, int variant) {
    car.Fit(slot, variant);
    if (slot != PartSlot::FrontFender && slot != PartSlot::RearFender) return;
    // Wheels 0 and 1 are the front pair, 2 and 3 the rear pair, so the car must have at least
    // four.
    for (const WheelModel& wheel : std::span(car.wheels).subspan(slot == PartSlot::FrontFender ? 0 : 2, 2)) {
        const Vec3 centre = wheel.place.centre;
        wheel.hub->transform().SetLocalPosition(centre + Vec3::Right * (Sign(centre.x) * car.fenderOffsets[variant]));
    }
}

// From close to where the part sits.
PictureSettings CloseUp(const VehicleDescription& car, PartSlot slot) {
    struct Shot {
        Vec3 target;
        float pitch, yaw, distance;
    };
    const float nose = car.hull.nose, tail = car.hull.tail;
    const float spoilerY = car.spoiler == StockSpoiler::Roof ? 1.3f : 1.0f;
    // Indexed by the slot's number, so the rows must stay in the order of PartSlot, and a new slot
    // needs a row of its own.
    const Shot shots[] = {
        {{0.05f, 0.5f, nose - 0.35f}, 8, 208, 3.4f},         {{0.05f, 0.55f, tail + 0.35f}, 6, -28, 3.4f},
        {{0.8f, 0.45f, car.axles.front().z}, 10, 235, 2.8f}, {{0.8f, 0.48f, car.axles.back().z}, 10, -55, 2.8f},
        {{0, 0.75f, nose - 0.85f}, 26, 212, 3.5f},           {{0.8f, 0.4f, 0.1f}, 8, 240, 4.4f},
        {{0, spoilerY, tail + 0.35f}, 14, -35, 3.4f}};
    const Shot& shot = shots[static_cast<int>(slot)];
    const Quat heading = Quat::Euler(shot.pitch, shot.yaw, 0);
    // The camera stands back from the target against its line of sight. In the first row, yaw 208
    // looks towards the tail, which puts the camera about 3 m ahead of the target.
    return {.width = 320,
            .height = 224,
            .viewEuler = {shot.pitch, shot.yaw, 0},
            .camera = Pose{shot.target - heading * Vec3::Forward * shot.distance, heading}};
}

TexturePtr PartPicture(const std::string& id, int slot, int variant) {
    // Has to come before the cast and the lookups below, because a word that was not found arrives
    // here as -1 and would index outside the arrays.
    if (slot < 0 || variant < 0) return nullptr;
    const auto part = static_cast<PartSlot>(slot);
    return CarPicture(id, CloseUp(VehicleDescription::Of(id), part),
                      [=](const CarModel& car) { Wear(car, part, variant); });
}

TexturePtr KitPicture(const std::string& id, int variant) {
    if (variant < 0) return nullptr;
    return CarPicture(id, Wide(11, 222), [=](const CarModel& car) {
        // Every slot gets the same variant. The position in SlotIds is used as the slot's number,
        // so that list must keep the order of PartSlot.
        for (std::size_t slot = 0; slot < SlotIds.size(); ++slot) Wear(car, static_cast<PartSlot>(slot), variant);
    });
}

TexturePtr VinylPicture(const std::string& id, const std::string& vinyl) {
    // "none" passes without being looked up and gives the car in plain paint; other unknown names
    // give no picture.
    if (vinyl != None && IndexOf(VinylIds, vinyl) < 0) return nullptr;
    return CarPicture(id, Wide(20, 240), [=](const CarModel& car) {
        if (vinyl == None) return;
        for (const auto& panel : car.painted) {
            panel->EditBlock().SetTexture("_Skin", Texture::Find(VinylTextureKey(vinyl)));
            panel->EditBlock().SetFloat("_IsSkin", 1);
        }
    });
}

// The key names no car, so all patterns are shown on the same one.
TexturePtr PatternPicture(const std::string& pattern) {
    if (pattern != None && IndexOf(PatternIds, pattern) < 0) return nullptr;
    return CarPicture("squall", Wide(20, 240), [=](const CarModel& car) {
        if (pattern == None) return;
        for (const auto& panel : car.painted)
            panel->EditBlock().SetTexture("_Face", Texture::Find(PatternTextureKey(pattern)));
    });
}

TexturePtr WheelPicture(const std::string& rim, const std::string& tyre, float rimSize, float yaw) {
    if (IndexOf(RimIds, rim) < 0 || IndexOf(TyreIds, tyre) < 0) return nullptr;
    return Picture::Of(
        [=](Object& root) {
            // At the modelled radius BuildWheel scales the height by 1, and the empty centre
            // leaves the hub at the root's origin.
            const WheelModel wheel =
                BuildWheel(root, "Wheel", {{}, ModelledWheelRadius, 0.24f}, {.rim = rim, .rimSize = rimSize});
            // TyreMaterial is shared by all wheels, so the texture goes onto a material of this
            // renderer's own.
            wheel.tyre->OwnMaterial()->SetMainTexture(Texture::Find(TyreTextureKey(tyre)));
        },
        {.viewEuler = {6, yaw, 0}});
}

TexturePtr CargoPicture(int type) {
    if (type < 0) return nullptr;
    return Picture::Of([=](Object& root) { BuildCargoModel(root, type); },
                       {.width = 192, .height = 192, .viewEuler = {24, 215, 0}});
}

TexturePtr PictureOfCar(const std::string& kind, const std::string& id, const Words& rest) {
    // A lambda, so that rest.back() is reached only in the branches that have checked that rest is
    // not empty.
    const auto variant = [&] { return NumberIn(rest.back(), 0, VariantCount - 1); };
    if (kind == "car" && rest.empty()) return KitPicture(id, 0);
    if (kind == "kit" && rest.size() == 1) return KitPicture(id, variant());
    if (kind == "vinyl" && rest.size() == 1) return VinylPicture(id, rest[0]);
    if (kind == "part" && rest.size() == 2) return PartPicture(id, IndexOf(SlotIds, rest[0]), variant());
    return nullptr;
}

}  // namespace

TexturePtr VehiclePicture(const std::string& key) {
    const Words words = Split(key, '/');
    if (words.size() < 3) return nullptr;
    const std::string &kind = words[1], &id = words[2];
    // The truck is accepted for the kind "car" alone. Under another kind its id falls through to
    // the checks below.
    if (IndexOf(CarIds, id) >= 0 || (kind == "car" && id == TruckId))
        return PictureOfCar(kind, id, {words.begin() + 3, words.end()});
    // The remaining kinds take no further words after the id.
    if (words.size() > 3) return nullptr;
    // The size 0.9 becomes weight 90 in BuildWheel and shows off the rim; the tyre's picture uses
    // 0.1, which leaves more of the sidewall to see.
    if (kind == "rim") return WheelPicture(id, std::string(TyreIds[0]), 0.9f, 252);
    if (kind == "tyre") return WheelPicture(std::string(RimIds[0]), id, 0.1f, 240);
    if (kind == "pattern") return PatternPicture(id);
    if (kind == "cargo") return CargoPicture(NumberIn(id, 1, CargoTypeCount));
    return nullptr;
}

}  // namespace content
