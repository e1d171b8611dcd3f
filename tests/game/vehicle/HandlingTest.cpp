/*
 * Drives the classic cars on the proving ground and measures speed, drift angle, cornering and
 * stopping, next to a plain check of the profile arithmetic. ClassicHandling opens the scene in
 * SetUp, so a test begins with Load and then combines helpers that hold the pad for a given time
 * and report what the car did. EveryCar reuses that fixture to repeat the tier measurements for
 * each car in the catalogue. The last tests look at parts that react to driving, such as impacts,
 * exhaust, lamps and the drift detector.
 */
#include "content/vehicles/Catalogue.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "game/classic/menu/store/StoreBundles.h"
#include "game/vehicle/ProvingGround.h"
#include "game/vehicle/effects/CarLight.h"
#include "game/vehicle/effects/ExhaustManager.h"
#include "game/vehicle/effects/Otogassimilation.h"
#include "game/vehicle/handling/CarCollision.h"
#include "game/vehicle/handling/DownForce.h"
#include "game/vehicle/handling/DriftManager.h"

using namespace engine;
using namespace test;

namespace {

constexpr CarUpgradeData FullyUpgraded{5, 5, 5, 5, 5};

// What the store asks for the car.
int Price(std::string_view car) {
    // A bundle counts as the car's when its first item is that car. A car without one fails the
    // test but still yields 0, so the caller runs on and ranks it as the cheapest.
    for (const StoreBundles::BundleItem& bundle : Assets::Require<StoreBundles>(StoreBundles::Path).cars) {
        if (bundle.FirstItemType() == car) return bundle.buyPrice.amount;
    }
    ADD_FAILURE() << car << " is not for sale";
    return 0;
}

TEST(CarPhysicsProfile, StatsAndSums) {
    CarPhysicsProfile profile;
    profile.frontTiresAndRims = profile.backTiresAndRims = {245, 40, 17};
    profile.maxRpm = 7000;
    profile.gearRatios = {-3, 0, 0.8f};
    profile.finalGearRatio = 3.5f;
    // The tyre is 17 * 25.4 + 2 * 0.40 * 245 = 627.8 mm across, or 1.972 m round. In top gear the
    // wheels turn at 7000 / (0.8 * 3.5) = 2500 rpm, which makes 4931 m a minute, or 295.84 km/h.
    EXPECT_NEAR(profile.TopSpeed(), 295.84f, 0.01f);
    for (const auto& [share, type] : {std::pair{0.29f, "RWD"}, {0.3f, "AWD"}, {0.7f, "AWD"}, {0.71f, "FWD"}}) {
        profile.frontBackDifferentialRatio = share;
        EXPECT_EQ(profile.GetDriveType(), type) << share;
    }

    CarPhysicsProfile tier;
    tier.maxRpm = 7000;
    tier.driftMode = true;
    profile.AddProfile(tier);
    // The added 7000 rpm bring the sum to 14000, twice the speed, while the tier's untouched
    // fields change nothing. Its driftMode flag is not carried over.
    EXPECT_NEAR(profile.TopSpeed(), 2 * 295.84f, 0.02f);
    EXPECT_FALSE(profile.driftMode);
}

class ClassicHandling : public ProvingGround {
protected:
    struct Range {
        // Starts inside out, so that the first sample sets both ends.
        float least = Infinity, most = -Infinity;
    };

    void SetUp() override { Open(); }
    static CarProfileManager& Profiles() { return *Car().Get<CarProfileManager>(); }

    void FlickRight(float kmh) {
        AccelerateTo(kmh);
        Press({.steering = 1, .throttle = 1, .handbrake = 1}, 0.35f);
        Press({.steering = 1, .throttle = 1}, 0.3f);
    }
    // The drift angle while the throttle is held and the right arrow is down for this share of the time.
    Range TapRight(float share, float seconds) {
        constexpr float Beat = 0.6f;
        Range slide;
        for (float time = 0; time < seconds; time += FrameSeconds) {
            // The arrow is down at the end of each beat. A share of 0.5 presses it from 0.3 s to
            // 0.6 s of every 0.6 s; a share of 1 puts the threshold at 0, so it stays down
            // throughout.
            pad->held = {.steering = Repeat(time, Beat) >= Beat * (1 - share) ? 1.0f : 0.0f, .throttle = 1};
            RunFrames();
            // A slide to the right has a negative Drift(), so the sign is turned to make the range
            // positive.
            slide = {std::min(slide.least, -Drift()), std::max(slide.most, -Drift())};
        }
        return slide;
    }
    // The highest km/h within a minute.
    float TopSpeed() {
        pad->held = {.throttle = 1};
        float top = 0;
        for (float time = 0; time < 60; time += FrameSeconds, RunFrames()) top = std::max(top, Kmh());
        return top;
    }
};

TEST_F(ClassicHandling, EveryCarSlidesAfterAFlickHoldsItWithTapsAndGripsAgainOffTheThrottle) {
    for (const std::string_view id : content::CarIds) {
        for (const CarUpgradeData& tiers : {CarUpgradeData{}, FullyUpgraded}) {
            SCOPED_TRACE(std::string(id) + std::to_string(tiers.engineIndex));
            Load(id, tiers);
            FlickRight(80);
            // Driven front wheels pull a car straight unless the arrow stays down.
            const Range slide = TapRight(Profiles().currentCarProfile.GetDriveType() == "RWD" ? 0.5f : 1, 5);
            EXPECT_GT(slide.least, 10);
            EXPECT_LT(slide.most, 55);
            EXPECT_GT(Kmh(), 40);
            Press({}, 4);
            EXPECT_LT(std::abs(Drift()), 3);
            EXPECT_FALSE(Car().Get<DriftHelper>()->handBrake);
        }
    }
}

TEST_F(ClassicHandling, TheStarterStaysInLineWithoutTheHandbrake) {
    for (const float kmh : {55, 90, 150}) {
        Load("pipit");
        AccelerateTo(kmh);
        EXPECT_LT(TapRight(1, 2).most, 10) << kmh;
        // Follows straight on from two seconds of full right lock, so the car has to take a sudden
        // change of direction under braking, the likeliest moment for the tail to step out.
        Press({.steering = -1, .brake = 1}, 0.7f);
        EXPECT_LT(std::abs(Drift()), 15) << kmh;
    }
}

// The order of the list is the order in which cars were added, so it is the price that ranks them.
TEST_F(ClassicHandling, ADearerCarIsQuickerAndEachReachesItsStatedTopSpeedOnItsWheels) {
    struct Sprint {
        std::string_view id;
        int price = 0;
        float seconds = 0;
    };
    std::vector<Sprint> sprints;
    for (const std::string_view id : content::CarIds) {
        Load(id);
        EXPECT_NEAR(Car().transform().Position().y, 0, 0.015f) << id << " does not stand on its wheels";
        sprints.push_back({id, Price(id), AccelerateTo(100)});
        RunFor(50);
        EXPECT_NEAR(Kmh() / Profiles().currentCarProfile.TopSpeed(), 1, 0.03f) << id;
    }
    for (const Sprint& cheaper : sprints) {
        for (const Sprint& dearer : sprints) {
            // Also skips a car paired with itself and cars of equal price, between which no order
            // is demanded.
            if (dearer.price <= cheaper.price) continue;
            EXPECT_LT(dearer.seconds, cheaper.seconds) << dearer.id << " costs more than " << cheaper.id;
        }
    }
}

class EveryCar : public ClassicHandling, public testing::WithParamInterface<std::string_view> {};

INSTANTIATE_TEST_SUITE_P(Upgrades, EveryCar, testing::ValuesIn(content::CarIds),
                         [](const auto& car) { return std::string(car.param); });

TEST_P(EveryCar, EveryTierCanBeMeasuredOnTheRoad) {
    // Every measure is arranged so that more is better, which is why the sprint time and the
    // stopping distance are negated: 9 s after 10 s becomes -9 after -10, a gain.
    const std::vector<std::pair<int CarUpgradeData::*, std::function<float()>>> measures{
        {&CarUpgradeData::engineIndex, [&] { return -AccelerateTo(150); }},
        {&CarUpgradeData::diferantialIndex, [&] { return TopSpeed(); }},
        {&CarUpgradeData::suspensionIndex, [&] { return Cornering(90); }},
        {&CarUpgradeData::brakeIndex, [&] { return -StoppingDistance(); }},
        {&CarUpgradeData::airIndex, [&] { return Cornering(140); }}};
    for (int category = 0; category < Count(measures); ++category) {
        float previous = -Infinity;
        for (int tier = 1; tier <= 5; ++tier) {
            CarUpgradeData tiers;
            // One category is raised at a time while the others keep their defaults, so a gain can
            // only come from this one.
            tiers.*measures[category].first = tier;
            Load(GetParam(), tiers);
            const float merit = measures[category].second();
            // The exchange hands back the previous tier's merit and stores the new one in the same
            // step. Tier 1 is compared with -Infinity and so merely sets the mark.
            EXPECT_GT(merit, std::exchange(previous, merit)) << "category " << category << ", tier " << tier;
        }
    }
}

TEST_F(ClassicHandling, ABoughtTierWaitsForTheNextWriteAndTuningDoesNotAddUp) {
    Load("pipit");
    const float power = Vehicle().engine.maxPower, spring = Vehicle().wheels[0]->spring.maxLength;
    EXPECT_GT(Profiles().LoadCurrentUpgradedProfile(EngineUpgradeType::ENGINE, 3).maxPower, power);
    Profiles().SaveUpgradeData(EngineUpgradeType::ENGINE, 3);
    EXPECT_TRUE(Profiles().IsHas(EngineUpgradeType::ENGINE, 3) && Profiles().IsUsed(EngineUpgradeType::ENGINE, 3));
    // Saving marks the tier as owned and used but leaves the running engine alone. The next tuning
    // call writes the whole profile to the vehicle, and the extra power arrives with it.
    EXPECT_EQ(Vehicle().engine.maxPower, power);

    Profiles().SetFrontWheelHeight(0.05f);
    Profiles().SetFrontWheelSize(9.7f);
    EXPECT_GT(Vehicle().engine.maxPower, power);
    // Two writes have taken place since the height was set. If each added to the last result
    // instead of starting from the base, the spring would be longer by 0.1.
    EXPECT_FLOAT_EQ(Vehicle().wheels[0]->spring.maxLength, spring + 0.05f);
    Profiles().SetDefault();
    EXPECT_FLOAT_EQ(Vehicle().wheels[0]->spring.maxLength, spring);
}

TEST_F(ClassicHandling, WheelsWithoutCollidersDoNotMultiplyTheRetries) {
    Load("pipit");
    for (const auto& wheel : Vehicle().wheels) wheel->object().Find("Collider")->Destroy();
    RunFrames();
    Car().Get<DriftHelper>()->DeleteColliderInvoke();
    RunFor(3);
    // Arrives after 3 s of searching in vain. That it is switched off within 0.1 s shows that the
    // retries are still running.
    const Ref<Collider> late = Vehicle().wheels[0]->object().AddChild("Collider").Add<MeshCollider>();
    RunFor(0.1f);
    EXPECT_FALSE(late->IsEnabled());
}

TEST_F(ClassicHandling, AWallIsOneImpactAndTheRoadIsNone) {
    int impacts = 0;
    CarCollision::OnCollisionImpact.Subscribe(nullptr, [&](float) { ++impacts; });
    Load("pipit");
    Build("Wall", [](Object& wall) { wall.Add<BoxCollider>(Vec3{20, 4, 1}, Vec3{0, 2, 30}); });
    AccelerateTo(50);
    // Checked before the wall is reached, so it covers the car's contact with the road alone. The
    // 4 s afterwards include the time spent against the wall, which must not count again.
    EXPECT_EQ(impacts, 0);
    RunFor(4);
    EXPECT_EQ(impacts, 1);
}

TEST_F(ClassicHandling, HelpersOnTheCarsOwnObjectFindTheCar) {
    Template::Register("bare", [](Object& root) {
        Template("cars/classic/pipit").BuildInto(root);
        // The helpers sit on the very object that holds the car, so their search has to include
        // that object and not just those above or below it.
        auto& aero = root.Add<DownForce>();
        aero.frontForcePoint = aero.backForcePoint = root.transform();
        root.Add<ExhaustManager>().exhaustParticle = Template("Nothing", [](Object&) {});
    });
    const Object& car = Instantiate(Template("bare"));
    RunFrames(3);
    EXPECT_EQ(car.Get<DownForce>()->wcs.size(), 4u);
    EXPECT_FALSE(car.Get<ExhaustManager>()->exhaustLights.empty());
}

TEST_F(ClassicHandling, LiftingOffLightsTheExhaustAndBrakingTheLamps) {
    Load("brawler");
    const ParticleSystem& flame = *Car().GetInChildren<ExhaustManager>()->exhaustParticles.at(0);
    pad->held = {.throttle = 1};
    // High revs are needed before the throttle is dropped, and the flame must still be absent
    // here, so that lifting off is what sets it off.
    RunUntil([] { return Kmh() > 70 && Profiles().rpm > 5200; });
    EXPECT_EQ(flame.ParticleCount(), 0);
    pad->held = {};
    EXPECT_TRUE(RunUntil([&] { return flame.ParticleCount() > 0; }, 2));

    const MaterialPtr lamps = Car().Get<CarLight>()->lightMat;
    EXPECT_LT(lamps->GetFloat("BrakeIntensity"), 0.1f);
    Press({.brake = 1}, 0.5f);
    EXPECT_GT(lamps->GetFloat("BrakeIntensity"), 4.9f);
}

TEST_F(ClassicHandling, AShowCarRevsByItselfWithoutMoving) {
    Open(CarLoadType::GARAGE, [](Scene& scene) {
        auto& show = scene.Add("Show").Add<Otogassimilation>();
        show.carInput = show.object().Add<vehicle_physics::InputSystemProvider>();
        show.OtoGas = true;
    });
    Load("pipit");
    EXPECT_TRUE(RunUntil([] { return Profiles().rpm > 2500; }, 12));
    // Gear 0 shows that the revs come from the throttle and not from the car rolling.
    EXPECT_EQ(Vehicle().gearbox.Gear(), 0);
}

TEST_F(ClassicHandling, TheDriftDetectorEntersAndLeavesOnceForOneSlide) {
    Load("pipit");
    auto& detector = Car().Add<DriftManager>();
    std::string events;
    detector.OnDriftEnter.Subscribe(nullptr, [&] { events += "in "; });
    detector.OnDriftExit.Subscribe(nullptr, [&] { events += "out"; });
    FlickRight(70);
    TapRight(0.75f, 2);
    EXPECT_GT(detector.DriftAngleDeg(), 12);
    Press({}, 4);
    // One string records both number and order: a detector that flickered during the taps would
    // give something like "in outin out".
    EXPECT_EQ(events, "in out");
}

}  // namespace
