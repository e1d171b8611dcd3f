/*
 * Tests the dressing of the world: cargo slots, road events, street lights, moving props and
 * graffiti. Each test builds a few objects, lets time or frames pass, and reads back what is
 * active, where it stands or how it is coloured. Cargo and road events are spawned over several
 * frames from a catalogue on a builder, which has to be filled before anything asks for them.
 * Several tests therefore destroy or change the asker while its request is still under way.
 */
#include <gtest/gtest.h>

#include <set>

#include "content/traffic/Cargo.h"
#include "content/traffic/RoadEvents.h"
#include "content/traffic/StreetProps.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/storage/Prefs.h"
#include "game/world-builder/LightDestroy.h"
#include "game/world-builder/Scripts/CargoBuilder.h"
#include "game/world-builder/Scripts/CargoInfo.h"
#include "game/world-builder/Scripts/FireworkSpawner.h"
#include "game/world-builder/Scripts/GraffitiColorer.h"
#include "game/world-builder/Scripts/LightTriggerer.h"
#include "game/world-builder/Scripts/MarkerController.h"
#include "game/world-builder/Scripts/ObjectStepper.h"
#include "game/world-builder/Scripts/Rotator.h"
#include "game/world-builder/Scripts/StaticSpawnCargo.h"
#include "game/world-builder/Scripts/Stepper.h"
#include "game/world-builder/Scripts/WorldBuilder.h"
#include "game/world-builder/Stepper.h"
#include "support/Harness.h"
#include "support/TestTown.h"

using namespace engine;
using namespace Dorvu;
using namespace content;
using namespace test;

namespace {

// "010" for three children of which the second is active.
std::string ActiveChildren(const Object& parent) {
    // Reads each child's own flag, so an inactive parent does not change the answer.
    std::string flags;
    for (const auto& child : parent.Children()) flags += child->IsActiveSelf() ? '1' : '0';
    return flags;
}

TEST(Cargo, ASlotShowsOneKindPaintsItAndReplacesItOnRequest) {
    FillCargoCatalogue(Object::Create("World").Add<CargoBuilder>());
    StaticSpawnCargo& slot = AddCargoSlot(Object::Create("Yard"), {{5, 0, 0}});
    RunFor(0.3f);
    const auto first = slot.GetInChildren<CargoInfo>();
    ASSERT_TRUE(first && slot.currentRefreshFinish && first->currentPaintFinish);
    EXPECT_EQ(first->transform().Position(), (Vec3{5, 0, 0}));
    EXPECT_TRUE(Contains(first->paints.EntryAt(0).second, first->lod0->Get<Renderer>()->Block().GetColor("_Color")));

    // A longer wait keeps the repaint running when the refreshes arrive, so the cargo is replaced
    // in the middle of its own work.
    first->frameToWait = 3;
    first->ForceRepaint();
    slot.Refresh("Crates");
    // The second request overtakes the first: after five frames the old cargo is gone, the slot's
    // second child is the active one, and no piece from "Crates" is left, not even a hidden one.
    slot.Refresh("Pipes");
    RunFrames(5);
    EXPECT_FALSE(first);
    EXPECT_EQ(ActiveChildren(slot.object()), "010");
    EXPECT_EQ(FindAllInScene<CargoInfo>(Inactive::Include).size(), 1u);

    // The slot gets a child of this name but the catalogue has no such cargo. The error is
    // expected, and the refresh must still count as finished, or the slot would wait for ever.
    AllowError("Cargo \"Hay\" not found for cargo spawning");
    slot.object().AddChild("Hay");
    slot.Refresh("Hay");
    EXPECT_TRUE(slot.currentRefreshFinish);
    slot.Refresh("Pipes");
    // Destroyed while the refresh is still running; the cargo on its way must not be left behind
    // without an owner.
    slot.object().Destroy();
    RunFrames(5);
    EXPECT_FALSE(FindInScene<CargoInfo>(Inactive::Include));
}

TEST(RoadEvents, TurnUpByChanceInEveryKindAndNeverOutliveTheirSpot) {
    auto& builder = Object::Create("World").Add<RoadEventBuilder>();
    FillRoadEventCatalogue(builder);
    Object& sector = Object::Create("Sector");
    for (int i = 0; i < 120; ++i) AddRoadEventSpot(sector, {{0, 0, 30.0f * i}});
    RunFrames(4);
    std::multiset<std::string> events;
    for (const auto& spot : sector.Children()) {
        if (spot->ChildCount() > 0) events.insert(spot->Child(0).Name());
    }
    // About half of the 120 spots should hold an event; 15 either way allows for chance.
    EXPECT_NEAR(events.size(), 60, 15);
    // The set drops repeated names, which leaves the number of different events: all six kinds
    // have to turn up.
    EXPECT_EQ(std::set(events.begin(), events.end()).size(), 6u);
    EXPECT_FALSE(builder.AddRoadEvent(RoadEventBuilder::RoadEventSize::S, 4, {}).Result());

    Object& fleeting = Object::Create("Fleeting");
    AddRoadEventSpot(fleeting, {}, 1);
    // Started by hand so that its request is under way before any frame has run, and the spot is
    // destroyed at once. The event made for it must not remain in the hidden container.
    fleeting.Child(0).Get<Component>()->OnStart();
    fleeting.Destroy();
    RunFrames(4);
    EXPECT_EQ(FindObject("TEMPORARY ROAD EVENT SPAWNER CONTAINER", Inactive::Include)->ChildCount(), 0);
}

// The hidden container is made once the catalogue has a table for the request, even when that table offers nothing.
TEST(RoadEvents, TheHiddenContainerComesWithATableEvenOneWithNothingToOffer) {
    using Size = RoadEventBuilder::RoadEventSize;
    using Category = RoadEventBuilder::RoadEventCategory;
    const Template cones("Cones", [](Object&) {});
    struct Case {
        const char* name;
        Size size;
        int lanes;
        Category category;
        bool container, event;
    };
    // Just two tables are filled below: small with one lane has cones under RoadWork, and small
    // with two lanes has an empty list under Hitchhiker. The first three cases each miss them by
    // one key. Category None accepts any category, so it finds the cones.
    for (const auto& [name, size, lanes, category, container, event] : {
             Case{"no such size", Size::L, 1, Category::RoadWork, false, false},
             Case{"no such lane count", Size::S, 3, Category::RoadWork, false, false},
             Case{"no such category", Size::S, 1, Category::Refugee, false, false},
             Case{"an empty list", Size::S, 2, Category::Hitchhiker, true, false},
             Case{"a full list", Size::S, 1, Category::RoadWork, true, true},
             Case{"any category", Size::S, 1, Category::None, true, true},
         }) {
        Object& world = Object::Create("World");
        auto& builder = world.Add<RoadEventBuilder>();
        builder.buildedAssets[Size::S][1][Category::RoadWork] = {cones};
        builder.buildedAssets[Size::S][2][Category::Hitchhiker] = {};
        const auto request = builder.AddRoadEvent(size, lanes, category);
        RunFrames();
        const Ref<Object> hidden = FindObject("TEMPORARY ROAD EVENT SPAWNER CONTAINER", Inactive::Include);
        EXPECT_EQ(static_cast<bool>(hidden), container) << name;
        EXPECT_EQ(static_cast<bool>(request.Result()), event) << name;
        // Both the builder and the container go, or the next case would find the container left by
        // this one.
        world.Destroy();
        if (hidden) hidden->Destroy();
        RunFrames();
    }
}

TEST(StreetLight, ShinesAtNightNearThePlayerAsTheSwitchesAllow) {
    TestTown town(StraightPlan(100, 1), {0, 0, -100});
    Object::Create("Camera").Add<Camera>();
    // Written before the light is built, which then comes up with postProcessing off.
    Prefs::SetInt("PostProcessing", 0);
    Object& sector = Build("Sector", [](Object& root) { AddStreetLight(root, {}); });
    Object& detail = sector.AddChild("Detail");
    sector.Get<SectorController>()->qualityDetails[SectorController::DetailQuality::Medium] = {detail};
    const LightTriggerer& light = *sector.GetInChildren<LightTriggerer>();
    EXPECT_TRUE(light.dynamicLights && !light.postProcessing);
    RunFor(2.1f);
    EXPECT_FALSE(light.bulb->object().IsActive());
    EXPECT_TRUE(light.mainCamera && light.mainCamera == Camera::Main());

    WorldBuilder& world = *WorldBuilder::Instance();
    world.enableNightMode = true;
    RunFor(2.1f);
    EXPECT_TRUE(light.flare->object().IsActive() && detail.IsActive());
    // The night alone lights the flare; the point light and the decal stay off while the car is
    // far away.
    EXPECT_FALSE(light.pointLight->IsActiveAndEnabled() || light.decal->object().IsActive());
    // About 28 m from the light at the origin, which is near enough for the point light.
    town.car->transform().SetPosition({-20, 0, -20});
    RunFrames(3);
    EXPECT_TRUE(light.pointLight->IsActiveAndEnabled());
    EXPECT_EQ(light.pointLight->color, light.colors[0].lightColor);

    // Three changes at once: real lights off, low detail, and the car 200 m away. The check below
    // shows their joint effect, not which of them put out which part.
    world.enableRealLights = false;
    world.detailQuality = SectorController::DetailQuality::Low;
    town.car->transform().SetPosition({0, 0, -200});
    RunFor(1.1f);
    EXPECT_FALSE(light.pointLight->IsEnabled() || detail.IsActive() || light.flare->object().IsActive());
}

TEST(Props, ChasersAndSteppersRunInOrder) {
    Object& chaser = Build("Chaser", [](Object& root) {
        auto& stepper = root.Add<ObjectStepper>();
        stepper.offTime = 2;
        for (int i = 0; i < 3; ++i) stepper.steps[i] = {root.AddChild("Lamp")};
    });
    Object& sweep = Build("Sweep", [](Object& root) {
        // The leading colons pick the global Stepper and not one from a namespace opened above.
        root.Add<::Stepper>().interval = 1;
        for (int i = 0; i < 3; ++i) root.AddChild("Lamp");
    });
    std::string chased, swept;
    // Shifts the samples to 0.5, 1.5 and so on up to 5.5 seconds, between the changes, so that a
    // frame more or less does not matter.
    RunFor(0.5f);
    for (int second = 0; second < 6; ++second) {
        chased += ActiveChildren(chaser) + ' ';
        swept += ActiveChildren(sweep) + ' ';
        RunFor(1);
    }
    // After its dark start the chaser goes from the last lamp straight to the first, while the
    // sweep turns round at the end and comes back through the middle.
    EXPECT_EQ(chased, "000 100 010 001 100 010 ");
    EXPECT_EQ(swept, "100 010 001 010 100 010 ");
}

TEST(Props, MoveOnlyWhileSeenAndFollowTheirClocks) {
    Object::Create("Camera").Add<Camera>();
    Object& props = Build("Props", [](Object& root) {
        AddWindTurbine(root, {{0, -40, 100}});
        // Behind the camera, so this rotor must not have turned at all, while the one in front has
        // come round by about 45 degrees.
        AddWindTurbine(root, {{0, -40, -100}});
        AddLandmarkBeam(root, {{0, 0, 200}}, Color::Red);
        AddBuoy(root, {});
        AddFireworks(root, {}, Color::Red);
        root.AddChild("Lamp").Add<Light>().object().Add<LightDestroy>();
    });
    RunFrames(60);
    const auto rotors = props.GetAllInChildren<Rotator>();
    EXPECT_NEAR(rotors[0]->transform().LocalEuler().z, 30 * 0.14f * 10.8f, 1.6f);
    EXPECT_EQ(rotors[1]->transform().LocalRotation(), Quat::Identity);
    const MarkerController& marker = *props.GetInChildren<MarkerController>();
    EXPECT_EQ(marker.distanceBetweenPlayer, 50);
    EXPECT_EQ(marker.cylinder->LocalScale().y, 51);
    EXPECT_NEAR(props.Find("Buoy/Buoy Float")->transform().LocalPosition().y, 0.5f, 0.01f);
    // The lamp was given a Light and a LightDestroy, and no Light is left.
    EXPECT_FALSE(props.GetInChildren<Light>());
    // The fireworks take turns between firing and pausing: the rate is read first and then 16
    // seconds pass, which leads into the next phase.
    for (const float rate : {0.7f, 0.0f, 0.7f}) {
        EXPECT_EQ(props.GetInChildren<ParticleSystem>()->emissionRate, rate);
        RunFor(16);
    }
}

TEST(Props, GraffitiTakesItsColourFromItsName) {
    // The six digits after the hash give the colour, and a number after the underscore gives the
    // opacity in percent, so 50 becomes 0.5 and the "*2" behind it changes nothing. An opacity
    // that is no number, or none at all, leaves the colour solid. A colour that cannot be read
    // gives Clear, whatever follows it.
    const std::pair<const char*, Color> cases[] = {{"Wall#FF0000_50*2", Color::Red.WithAlpha(0.5f)},
                                                   {"Wall#00FF00_x", Color::Green},
                                                   {"Wall#0000FF", Color::Blue},
                                                   {"Wall#nope_50", Color::Clear},
                                                   {"Wall", Color::Clear}};
    for (const auto& [name, color] : cases) {
        Object& wall = Object::Create(name);
        const auto& renderer = wall.Add<MeshRenderer>();
        // No frame runs before the check, so the colour has to be in the block as soon as the
        // component is added.
        wall.Add<GraffitiColorer>();
        EXPECT_EQ(renderer.Block().GetColor("_Graffiti_Color"), color) << name;
    }
}

}  // namespace
