/*
 * Builds the pier, its lanterns and its boats as a chunk of their own. AddPier registers BuildPier
 * with the bounds about the landing, and BuildPier then makes one turned pier object under which
 * everything else is placed in the pier's own space. Deck and Pavilion are joined into a single
 * part, while each lantern globe is an object of its own so that the stepper can address it.
 */
#include "content/maps/city/Pier.h"

#include "content/maps/city/Districts.h"
#include "content/traffic/LivingWorld.h"
#include "content/traffic/PropKit.h"
#include "engine/render/Light.h"
#include "game/world-builder/LightDestroy.h"
#include "game/world-builder/Move.h"
#include "game/world-builder/Scripts/ObjectStepper.h"

using namespace engine;
using namespace kit;

namespace content::city {
namespace {

using namespace palette;

// In the pier's own space it runs along z from the beach out to sea, and the water lies at SeaLevel.
constexpr Vec3 Landing{-RingReach - 24, 0, -85};
constexpr float Length = 84, HalfWidth = 3.5f, DeckHeight = 1.4f, BayLength = 12;  // m
constexpr float LanternHeight = 4.2f;                                              // m above the deck
// 84 / 12 gives 7. The conversion to int drops any fraction, so Length should stay a multiple of
// BayLength.
constexpr int Bays = Length / BayLength;
constexpr int NearBays = 1;  // whose lanterns reach the shore
constexpr int ChaserSteps = 3;
constexpr Vec3 Sight{480, 200, 900};  // m, the box about the landing from within which it is seen

Shape Deck() {
    // The box is centred at DeckHeight and 0.4 thick, so the walking surface is at 1.6.
    Shape deck = Box({0, DeckHeight, Length / 2}, {2 * HalfWidth, 0.4f, Length}).Tint(Wood);
    deck.Add(Box({HalfWidth, DeckHeight + 1.1f, Length / 2}, {0.12f, 0.14f, Length}).Tint(Chalk).Mirror());
    // The piles run from 1 under SeaLevel up to the rail, so they serve as its posts too.
    const Shape pile = Beam({HalfWidth, SeaLevel - 1, 0}, {HalfWidth, DeckHeight + 1.1f, 0}, {0.35f, 0.35f});
    // Sets 14 piles a side, 6 apart, from z = 0 to 78. The copy is needed because `pile` is const.
    return deck.Add(Shape(pile).Tint(Chalk).Mirror().Repeat({0, 0, BayLength / 2}, 2 * Bays));
}

Shape Pavilion() {
    // The platform's top is at 1.6, level with the deck. With its middle at 92 and a radius of 10
    // it begins at 82, under the last 2 of the deck.
    Shape pavilion = Cylinder({0, SeaLevel - 1, 0}, {0, DeckHeight + 0.2f, 0}, 10, 8).Tint(Wood.Shaded(0.8f));
    pavilion.Add(Cylinder({0, DeckHeight, 0}, {0, 7, 0}, 7, 8).Tint(Chalk));
    // The slightly larger radius, 7.05 against 7, keeps the band in front of the wall.
    pavilion.Add(Cylinder({0, 3.4f, 0}, {0, 5.8f, 0}, 7.05f, 8).Tint(Blue));
    pavilion.Add(Cone({0, 7, 0}, {0, 11, 0}, 9, 1.6f, 8).Add(Cone({0, 11, 0}, {0, 16, 0}, 1.6f, 0.05f, 8)).Tint(Red));
    return pavilion.Move({0, 0, Length + 8});
}

Shape SailingBoat() {
    Shape boat = ExtrudeSideways({{-3, -0.8f}, {2.4f, -0.8f}, {4.2f, 0.7f}, {-3.5f, 0.6f}}, 2.2f).Tint(Blue);
    boat.Add(Beam({0, 0.5f, 0.8f}, {0, 10, 0.8f}, {0.14f, 0.14f}).Tint(Steel));
    const Shape mainsail = ExtrudeSideways({{-3.2f, 1.5f}, {0.7f, 1.5f}, {0.7f, 9.8f}}, 0.05f);
    return boat.Add(ExtrudeSideways({{1, 1.2f}, {4, 1}, {1, 8.5f}}, 0.05f).Add(mainsail).Tint(Chalk));
}

// Gives the part that shines.
Object& AddLantern(Object& parent, Vec3 foot) {
    Object& lantern = parent.AddChild("Lantern", foot);
    const Vec3 top = Vec3::Up * LanternHeight;
    // The lambda holds `top` by reference, so it has to be called before AddLantern returns.
    AddPart(lantern, "Lantern Post", materials::Satin(), [&] { return Beam({}, top, {0.14f, 0.14f}).Tint(Iron); });
    const auto globe = [] { return Sphere({}, 0.45f, 6).Tint(Yellow); };
    Object& shining = AddPart(lantern, "Lantern Globe", materials::Glow(), globe, top).object();
    // The light belongs to the lantern and not to the globe, so it is no part of the object that
    // is returned for the chaser.
    lantern.AddChild("Lamp", top).Add<Light>(LightType::Point).color = Lamplight;
    return shining;
}

void AddLanterns(Object& pier) {
    Object &near = pier.AddChild("Near Lanterns"), &far = pier.AddChild("Far Lanterns");
    // Out at sea a real light would fall on nothing that the player can reach.
    far.Add<LightDestroy>();
    auto& chaser = pier.Add<Dorvu::ObjectStepper>();
    chaser.offTime = 0.4f;
    // Two off times, 0.8 against 0.4. On and off together last 1.2, which is one off time for each
    // of the three steps.
    chaser.onTime = chaser.offTime * (ChaserSteps - 1);
    for (int bay = 0; bay < Bays; ++bay) {
        for (const float x : {-HalfWidth, HalfWidth}) {
            Object& globe = AddLantern(bay < NearBays ? near : far, {x, DeckHeight, bay * BayLength});
            // Both lanterns of a bay share a step: bays 0, 3 and 6 are in step 0, bays 1 and 4 in
            // step 1, bays 2 and 5 in step 2.
            chaser.steps[bay % ChaserSteps].emplace_back(globe);
        }
    }
}

void BuildPier(Object& chunk) {
    // The turn by -90 points the pier's z axis out to sea.
    Object& pier = AddAt(chunk, "Pier", Standing(Landing, -90));
    AddPart(pier, "Pier Deck", materials::Matte(), [] { return Deck().Add(Pavilion()); });
    AddLanterns(pier);
    for (const Vec3 mooring : {Vec3{-22, 0, 40}, {-48, 0, 72}, {19, 0, 52}, {44, 0, 34}, {70, 0, 80}}) {
        // The sideways distance doubles as the boat's yaw in degrees, so that the boats do not lie
        // parallel.
        Object& boat = AddAt(pier, "Boat", Standing(mooring.WithY(SeaLevel), mooring.x));
        // The leading :: names the Move component in the global namespace.
        AddPart(boat, "Sailing Boat", materials::Satin(), SailingBoat).object().Add<::Move>();
    }
}

}  // namespace

void AddPier(Object& baseChunk) {
    AddOutlyingChunk(baseChunk, {"CityPier", BuildPier}, Bounds::Around(Landing, Sight));
}

}  // namespace content::city
