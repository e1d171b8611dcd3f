#include "content/traffic/StreetPlan.h"

#include <algorithm>

#include "content/traffic/TrafficLayers.h"
#include "content/traffic/TrafficSignal.h"
#include "engine/core/Log.h"
#include "engine/render/LineRenderer.h"
#include "engine/storage/Resources.h"
#include "game/traffic-system/Scripts/SplineRenderer.h"
#include "game/traffic-system/Scripts/TrafficIntersection.h"
#include "game/traffic-system/Scripts/TrafficRoad.h"
#include "game/world-builder/Scripts/ChunkController.h"
#include "packages/spline/Spline.h"

using namespace engine;
using namespace Dorvu;

namespace content {
namespace {

using Street = StreetPlan::Street;

// Of two lanes the curve runs nearly down the right one. Vehicles hold a turn for their own lane only when it leads to
// another offset, and they drift to that slowly: this keeps the drift small where it would end on the kerb.
constexpr int LeftLane = -3, RightLane = 1, OnlyLane = 0;
constexpr float ApproachLength = 38;     // m before a junction in which nobody appears
constexpr float QueueLength = 60;        // m before those in which nobody changes lanes either
constexpr float OvertakingLength = 100;  // m; on less, most lane changes would be cut short among the queue
constexpr float StoppingLength = 6;      // m before the stop lines that a junction's trigger reaches
constexpr float StraightWithin = 35;     // degrees
constexpr float TurnSpeedLimit = 50;     // km/h, also before a stop line; a bend slows vehicles further
constexpr float MergeSpeedLimit = 22;    // km/h, out of a side street; any faster, it cannot stop for a passing trailer
constexpr float MetresPerDensity = 100;
constexpr float TriggerHeight = 8;  // m
constexpr Color GuideColor = Color::Hex(0x3F8FC4);
constexpr float GuideWidth = 0.22f, GuideDrawDistance = 120;  // m

// A point of a lane, and the way it runs there.
struct Waypoint {
    Vec3 position, heading;

    Vec3 Right() const { return Cross(Vec3::Up, heading).Normalized(); }
};
using Course = std::vector<Waypoint>;

// One street's end at a junction.
struct Arm {
    const Street* street = nullptr;
    Ref<TrafficRoad> arriving;
    Waypoint entry{}, exit{};  // where its lanes end at the junction, and where they start from it
    bool hasPriority = false;
};

// How far right of the centre line a direction's curve runs.
float CurveOffset(const Street& street) {
    return street.HalfWidth() - StreetPlan::LaneWidth / 2 - (street.lanes > 1 ? RightLane : OnlyLane);
}

int LaneOn(const Street& street, Direction side) {
    return street.lanes == 1 ? OnlyLane : side == Direction::Left ? LeftLane : RightLane;
}

Course CourseOf(const Street& street, bool reversed) {
    kit::Path line = street.centreLine;
    if (reversed) std::reverse(line.begin(), line.end());
    Course course;
    for (int i = 0; i < Count(line); ++i) {
        const Vec3 before = line[i] - line[std::max(i - 1, 0)],
                   after = line[std::min(i + 1, Count(line) - 1)] - line[i];
        // Each side counts by its length, so that a long straight stays straight up to the bend.
        Waypoint point{line[i], (before + after).Normalized()};
        point.position += point.Right() * CurveOffset(street);
        course.push_back(point);
    }
    return course;
}

float LengthOf(const Course& course) {
    float length = 0;
    for (int i = 1; i < Count(course); ++i) length += Distance(course[i - 1].position, course[i].position);
    return length;
}

// Cuts off the last metres and gives them as a course of their own.
Course CutEnd(Course& course, float length) {
    Course end{course.back()};
    course.pop_back();
    while (course.size() > 1 && Distance(course.back().position, end.back().position) < length) {
        length -= Distance(course.back().position, end.back().position);
        end.push_back(course.back());
        course.pop_back();
    }
    if (const Waypoint a = end.back(), b = course.back(); length > 1) {
        const float share = std::min(length / Distance(a.position, b.position), 0.9f);
        end.push_back({Lerp(a.position, b.position, share), Lerp(a.heading, b.heading, share)});
    }
    course.push_back(end.back());
    std::reverse(end.begin(), end.end());
    return end;
}

Direction TurnBetween(const Arm& from, const Arm& to) {
    const float angle = SignedAngle(from.entry.heading.WithY(0), to.exit.heading.WithY(0), Vec3::Up);
    return std::abs(angle) < StraightWithin ? Direction::Straight : angle < 0 ? Direction::Left : Direction::Right;
}

MaterialPtr GuidePaint() {
    return Resources::GetOrMake<Material>("traffic/guide", [] {
        const MaterialPtr paint = Material::Create(Shader::Lit, "Guide Paint");
        paint->doubleSided = true;
        paint->decalLayer = 2;
        return paint;
    });
}

// The chunk shows the lines of the roads that run its own way.
void AddGuideLine(TrafficRoad& road) {
    auto& line = road.object().Add<LineRenderer>();
    line.materials = {GuidePaint()};
    line.color = GuideColor;
    line.width = GuideWidth;
    line.liesFlat = true;
    line.drawDistance = GuideDrawDistance;
    road.navigation = road.object().Add<SplineRenderer>();
    road.navigation->lineRenderer = line;
    road.roadOrientation = TrafficRoad::RoadOrientation::StartToEnd;
    // That also lists the road for spawning a second time.
    road.density /= 2;
}

class LaneBuilder {
public:
    LaneBuilder(Object& chunk, const StreetPlan& plan)
        : plan(plan),
          controller(chunk.GetOrAdd<ChunkController>()),
          lanes(chunk.AddChild("Lanes")),
          junctions(chunk.AddChild("Junctions")),
          arms(plan.junctions.size()) {}

    void Build() {
        for (int i = 0; i < Count(plan.streets); ++i) AddStreet(i);
        for (int i = 0; i < Count(plan.junctions); ++i) AddJunction(i);
    }

private:
    TrafficRoad& AddRoad(std::string name, const Course& course, const Street& street) {
        Object& object = lanes.AddChild(std::move(name));
        auto& curve = object.Add<spline::Spline>();
        for (const Waypoint& point : course) curve.AddPoint(point.position, point.heading);
        auto& road = object.Add<TrafficRoad>();
        road.spline = curve;
        road.maxSpeed = street.speedLimit;
        road.density = 0;
        road.allowOvertake = false;
        road.laneOffsets = street.lanes > 1 ? std::vector{LeftLane, RightLane} : std::vector{OnlyLane};
        if (!street.heavy) KeepOutHeavy(road);
        // The map start lists every road for spawning already.
        controller.roads.push_back({road, false});
        controller.intersectingSegments.push_back(curve.FirstPoint());
        controller.intersectingSegments.push_back(curve.LastPoint());
        return road;
    }

    // An ambulance gives way to nobody, so it must not come out of a side street.
    static void KeepOutHeavy(TrafficRoad& road) {
        road.prohibitedVehicleCategories = {VehicleCategory::Bus, VehicleCategory::SemiTruck,
                                            VehicleCategory::Ambulance};
    }

    // Gives the road that ends at the far junction.
    TrafficRoad& AddCarriageway(const std::string& name, Course course, const Street& street, StreetPlan::Guide way) {
        const auto add = [&](const std::string& part, const Course& stretch, float density) -> TrafficRoad& {
            TrafficRoad& road = AddRoad(name + part, stretch, street);
            road.density = density * LengthOf(stretch) / MetresPerDensity;
            if (street.guide == way) AddGuideLine(road);
            return road;
        };
        const Course approach = CutEnd(course, std::min(ApproachLength, LengthOf(course) / 2));
        const bool overtaking = street.lanes > 1 && LengthOf(course) >= OvertakingLength + QueueLength;
        if (overtaking) add(" Queue", CutEnd(course, QueueLength), street.density);
        add("", course, street.density).allowOvertake = overtaking;
        return add(" Approach", approach, 0);
    }

    void AddStreet(int index) {
        const Street& street = plan.streets[index];
        const Course there = CourseOf(street, false), back = CourseOf(street, true);
        const std::string name = fmt::format("Street {} ", index);
        TrafficRoad& arrivingThere = AddCarriageway(name + "There", there, street, StreetPlan::Guide::There);
        TrafficRoad& arrivingBack = AddCarriageway(name + "Back", back, street, StreetPlan::Guide::Back);
        arms.at(street.to).push_back({&street, arrivingThere, there.back(), back.front()});
        arms.at(street.from).push_back({&street, arrivingBack, back.back(), there.front()});
    }

    // Whether a main street runs through, which then has priority.
    static bool MarkPriority(std::vector<Arm>& meeting) {
        std::vector<Arm*> main;
        for (Arm& arm : meeting) {
            if (arm.street->lanes > 1) main.push_back(&arm);
        }
        if (main.size() != 2 || TurnBetween(*main[0], *main[1]) != Direction::Straight) return false;
        for (Arm* arm : main) arm->hasPriority = true;
        return true;
    }

    void AddJunction(int index) {
        std::vector<Arm>& meeting = arms[index];
        const bool controlled = meeting.size() > 2, lights = plan.junctions[index].lights;
        const bool hasPriority = controlled && !lights && MarkPriority(meeting);
        for (const Arm& from : meeting) {
            for (const Arm& to : meeting) {
                // Only a dead end turns vehicles back.
                if (&from == &to && meeting.size() > 1) continue;
                const Direction turn = controlled ? TurnBetween(from, to) : Direction::Straight;
                const bool staysOnMain = from.hasPriority && to.hasPriority;
                if (hasPriority && !staysOnMain && turn != Direction::Right && HasRightTurn(from, meeting)) continue;
                AddTurn(fmt::format("Junction {} Turn", index), from, to, turn);
            }
        }
        if (!controlled) return;
        for (const Arm& arm : meeting) {
            if (!arm.hasPriority) arm.arriving->maxSpeed = std::min(arm.arriving->maxSpeed, TurnSpeedLimit);
        }
        Object& junction = junctions.AddChild(fmt::format("Junction {}", index));
        lights ? AddLights(junction, meeting) : AddGiveWay(junction, meeting);
    }

    // A main street needs none: it can always go straight on.
    static bool HasRightTurn(const Arm& from, const std::vector<Arm>& meeting) {
        return from.hasPriority || FindIf(meeting, [&](const Arm& to) {
                   return &to != &from && TurnBetween(from, to) == Direction::Right;
               });
    }

    void AddTurn(std::string name, const Arm& from, const Arm& to, Direction turn) {
        TrafficRoad& road = AddRoad(std::move(name), {from.entry, to.exit}, *from.street);
        road.spline->sampleSpacing = 1;
        road.isConnection = true;
        road.direction = turn;
        if (!to.street->heavy) KeepOutHeavy(road);
        const bool straight = turn == Direction::Straight;
        road.maxSpeed = straight ? std::min(road.maxSpeed, to.street->speedLimit) : TurnSpeedLimit;
        if (turn == Direction::Right && from.street->lanes < to.street->lanes) road.maxSpeed = MergeSpeedLimit;
        if (straight && from.street->lanes == to.street->lanes) return;
        road.from = LaneOn(*from.street, turn);
        road.to = LaneOn(*to.street, turn);
        if (road.from == road.to && to.street->lanes > 1) road.to = LeftLane + RightLane - road.from;
    }

    // One arm at a time has green, so no two streams ever cross.
    static void AddLights(Object& junction, const std::vector<Arm>& meeting) {
        auto& lights = junction.Add<TrafficLights>();
        for (const Arm& arm : meeting) {
            const float toKerb = arm.street->HalfWidth() + arm.street->shoulder - CurveOffset(*arm.street);
            const Pose kerb{junction.transform().ToWorldPoint(arm.entry.position + arm.entry.Right() * toKerb),
                            junction.transform().Rotation() * Quat::LookRotation(arm.entry.heading.WithY(0))};
            lights.lightGroups.push_back(
                {{BuildTrafficSignal(junction, kerb, arm.street->lanes, arm.street->shoulder)}});
        }
        // Neighbouring junctions should not change in step.
        lights.currentGreenLight = junction.SiblingIndex() % Count(meeting);
        lights.previousTime = static_cast<float>(junction.SiblingIndex() % 5);
    }

    static void AddGiveWay(Object& junction, const std::vector<Arm>& meeting) {
        const Quat facing = Quat::LookRotation(meeting[0].entry.heading.WithY(0));
        Bounds area;
        auto& intersection = junction.Add<TrafficIntersection>();
        const bool hasPriority = FindIf(meeting, [](const Arm& arm) { return arm.hasPriority; });
        for (const Arm& arm : meeting) {
            const Vec3 reach = arm.entry.position - arm.entry.heading * StoppingLength;
            for (const Vec3 point : {reach, arm.exit.position}) area.Include(facing.Inverse() * point);
            if (hasPriority && !arm.hasPriority) intersection.allowedRoads.push_back(arm.arriving);
        }
        // The length of its scale is the radius within which no vehicle is placed.
        const Vec3 scale = area.Extents().WithY(1);
        junction.transform().SetLocalPosition(facing * area.Center());
        junction.transform().SetLocalRotation(facing);
        junction.transform().SetLocalScale(scale);
        traffic_layers::MakeSensor(junction.Add<BoxTrigger>(Vec3{2, area.Size().y + TriggerHeight, 2}),
                                   traffic_layers::Junctions, {traffic_layers::Vehicles});
    }

    const StreetPlan& plan;
    ChunkController& controller;
    Object &lanes, &junctions;
    std::vector<std::vector<Arm>> arms;  // by junction
};

}  // namespace

void BuildLanes(Object& chunk, const StreetPlan& plan) {
    LaneBuilder(chunk, plan).Build();
}

}  // namespace content
