#include "support/TestTown.h"

#include <algorithm>

#include "content/traffic/LivingWorld.h"
#include "content/traffic/PlayerRig.h"
#include "content/traffic/TrafficLayers.h"
#include "engine/core/Text.h"
#include "engine/physics/Rigidbody.h"
#include "engine/storage/Scenes.h"
#include "game/traffic-system/Scripts/PlayerInTraffic.h"
#include "game/vehicle/loading/SceneCarLoader.h"
#include "packages/spline/Follower.h"
#include "packages/spline/Spline.h"
#include "support/Harness.h"

using namespace engine;
using namespace Dorvu;
using content::StreetPlan;

namespace test {

Object& AddStandInCar(Vec3 position) {
    const auto build = [](Object& car) {
        car.SetTag("Player");
        car.SetLayer(content::traffic_layers::Player);
        car.Add<Rigidbody>(1400.0f).useGravity = false;
        car.Add<BoxCollider>(Vec3{1.8f, 1.2f, 4.4f}, Vec3{0, 0.8f, 0});
        content::AddPlayerRig(car);
    };
    return Build("Stand-in Car", build, {.pose = Pose{position}});
}

StreetPlan GridPlan() {
    constexpr int Side = 4;
    constexpr float Block = 170, ToStopLine = 17, ToBend = 40;
    // Node 0 has column 0 and row 0, so it lies at (-1.5, 0, -1.5) * 170 = (-255, 0, -255).
    const auto place = [](int node) { return Vec3{node % Side - 1.5f, 0, node / Side - 1.5f} * Block; };
    const auto isEdge = [](int line) { return line == 0 || line == Side - 1; };
    // A corner of the grid takes 40 m off each street that meets there, any other junction 17 m.
    // The street from node 0 to node 1 thus runs from x = -215 to x = -102.
    const auto setBack = [&](int node) { return isEdge(node % Side) && isEdge(node / Side) ? ToBend : ToStopLine; };

    StreetPlan plan;
    const auto addStreet = [&](int from, int to, int line) {
        const Vec3 along = (place(to) - place(from)).Normalized();
        plan.streets.push_back({.from = from,
                                .to = to,
                                .centreLine = {place(from) + along * setBack(from), place(to) - along * setBack(to)},
                                .lanes = line == 2 ? 1 : 2,
                                .speedLimit = isEdge(line) ? 85.0f : 50.0f,
                                .heavy = isEdge(line)});
    };
    for (int node = 0; node < Side * Side; ++node) {
        const int column = node % Side, row = node / Side;
        // Streets name their junctions by index, so exactly one has to be pushed per node, in node
        // order.
        plan.junctions.push_back({.lights = column == 1 || row == 1});
        if (column + 1 < Side) addStreet(node, node + 1, row);
        if (row + 1 < Side) addStreet(node, node + Side, column);
    }
    return plan;
}

StreetPlan StraightPlan(float length, int lanes) {
    return {.junctions = {{}, {}},
            .streets = {{.to = 1, .centreLine = {{}, {0, 0, length}}, .lanes = lanes, .heavy = true}}};
}

TestTown::TestTown(const StreetPlan& plan, Vec3 carPosition, const std::function<void(TrafficManager&)>& tune) {
    const Template chunk("Town", [plan](Object& root) {
        Object& ground = root.AddChild("Ground", Vec3::Down);
        ground.SetLayer(9);
        ground.Add<BoxCollider>(Vec3{3000, 2, 3000});
        content::BuildLanes(root, plan);
    });
    Build("Scene", [&](Object& scene) {
        content::AddLivingWorld(scene, chunk, true);
        traffic = scene.GetInChildren<TrafficManager>(Inactive::Include);
        traffic->trafficSpawning.maxVehicles = 44;
        // Comes after the limit of 44 is set, so a test can override that too.
        if (tune) tune(*traffic);
    });
    RunFrames(2);
    Announce(AddStandInCar(carPosition));
}

void TestTown::Announce(Object& newCar) {
    car = newCar;
    SceneCarLoader::OnReadyCar.Raise(newCar);
    RunUntil([&] { return traffic->trafficReady; });
    RunFrames(2);
}

void TestTown::Empty() {
    // The roads leave the list first, so the reset finds it empty. Place still works afterwards,
    // because Road looks objects up by name and not in this list.
    traffic->spawnableRoads->clear();
    traffic->ResetTraffic();
}

TrafficVehicleAI& TestTown::Place(std::string_view model, std::string_view road, float metres) {
    return PlaceVehicle(model, Road(road), metres);
}

TrafficVehicleAI& PlaceVehicle(std::string_view model, TrafficRoad& road, float metres) {
    const auto& traffic = TrafficManager::Instance();
    const auto* waiting = FindIf(traffic->disabledTrafficVehicles,
                                 [&](const auto& vehicle) { return Contains(vehicle->object().Name(), model); });
    if (!waiting) throw std::runtime_error("No such vehicle waits in the pool");
    // Bound to the vehicle itself, since the removal below may invalidate the pointer into the
    // list.
    TrafficVehicleAI& vehicle = **waiting;
    RemoveFirst(traffic->disabledTrafficVehicles, &vehicle);
    ++traffic->totalEnabledTrafficVehicles;
    vehicle.splineController->SetSpline(road.spline);
    vehicle.splineController->SetAbsolutePosition(metres);
    vehicle.object().SetActive(true);
    // Set after the activation, so that no speed set while the vehicle wakes can remain.
    vehicle.splineController->speed = 0;
    return vehicle;
}

TrafficVehicleAI& StandInTheWay(TrafficManager& traffic, float ahead) {
    const Transform& player = traffic.managingPlayer->transform();
    const Vec3 spot = player.Position() + player.Forward() * ahead;
    const auto gapTo = [&](const TrafficRoad& road) {
        spline::Spline& curve = *road.spline;
        return Distance(curve.PoseAt(curve.DistanceAt(curve.NearestParameter(spot))).position, spot);
    };
    // Needs at least one spawnable road, so this cannot follow Empty.
    const Ref<TrafficRoad> road = *std::ranges::min_element(
        *traffic.spawnableRoads, [&](const auto& a, const auto& b) { return gapTo(*a) < gapTo(*b); });
    // Leaves the road with its last lane alone for the rest of the test, so the vehicle placed
    // below has no other lane to stand in.
    road->laneOffsets = {road->laneOffsets.back()};
    traffic.ResetTrafficInRadius(spot, 100);
    TrafficVehicleAI& vehicle =
        PlaceVehicle("compact", *road, road->spline->DistanceAt(road->spline->NearestParameter(spot)));
    vehicle.aiConfig.customSpeed = 0.1f;
    return vehicle;
}

TrafficRoad& TestTown::Road(std::string_view name) {
    return *FindObject(name)->Get<TrafficRoad>();
}

}  // namespace test
