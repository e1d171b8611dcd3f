// The courses of races and drift events, laid out along a map's routes.
#include <algorithm>

#include "content/events/EventParts.h"
#include "content/kit/Materials.h"
#include "content/kit/Shapes.h"
#include "content/kit/Solid.h"
#include "content/kit/screen/Theme.h"
#include "engine/core/Lists.h"
#include "engine/physics/Collider.h"
#include "game/missions/hud/MiniMapObj.h"
#include "game/missions/tasks/CourseTriggers.h"
#include "game/missions/tasks/ScoredTasks.h"

using namespace engine;
using kit::Shape;
namespace theme = kit::theme;

namespace content {
namespace {

// In metres.
constexpr float GridToLine = 10;  // from the spawn to a loop's line
constexpr float RunOff = 25;      // left of an open route beyond its finish
// GateSlack is the total added to a trigger's width, so the trigger reaches 5 m past the post on
// either side.
constexpr float GateHeight = 6.5f, GateSlack = 10;
constexpr float ZoneLength = 44, ZoneStep = 4;
constexpr float ChevronSpacing = 16;
constexpr float SeenFrom = 260;

// Shows the gate that is due and the one after it, so that a course which crosses itself stays clear.
class GateLights : public Component {
public:
    Ref<Task> task;
    // Parallel lists in course order: index 0 is the gate with id 1, and the last index is the
    // finish.
    std::vector<Ref<Object>> frames, beacons;

    void OnUpdate() override {
        // Check point ids start at 1, so id 3 makes index 2 due. The cap keeps the finish lit once
        // the id runs past it. An id of 0 gives -1, which shows the first frame but lights no
        // beacon.
        const int last = Count(frames) - 1, due = std::min(task->currentCheckPointId - 1, last);
        for (int gate = 0; gate <= last; ++gate) {
            frames[gate]->SetActive(gate == due || gate == due + 1 || gate == last);
            beacons[gate]->SetActive(gate == due);
        }
    }
};

// The post is centred at half its height, so it stands on the ground. Only the one at +width / 2
// is modelled; Mirror supplies its twin.
Shape GatePosts(float width, Color color) {
    Shape post = kit::Box({width / 2, GateHeight / 2, 0}, {0.3f, GateHeight, 0.3f}).Tint(color);
    return post.Mirror();
}

Shape CheckPointFrame(float width, Color color) {
    // The extra 0.3 m is one post's thickness, so the bar ends flush with the outer faces of both
    // posts.
    Shape frame = GatePosts(width, color).Add(kit::Box({0, GateHeight, 0}, {width + 0.3f, 0.3f, 0.3f}).Tint(color));
    const Shape pointer = kit::Extrude({{-0.9f, 0}, {0.9f, 0}, {0, -0.9f}}, 0.1f).Move({0, GateHeight - 0.35f, 0});
    return frame.Add(pointer);
}

Shape FinishFrame(float width) {
    // Rounding to whole columns and then deriving the side makes the squares fill the width
    // exactly: a width of 10 gives 14 columns of about 0.71 m.
    const int columns = RoundToInt(width / 0.7f);
    const float side = width / static_cast<float>(columns);
    Shape frame = GatePosts(width, Color::White);
    for (int square = 0; square < 2 * columns; ++square) {
        // Even squares form the top row and odd ones the row below. Square 5 is column 2, row 1;
        // the sum 3 is odd, so it is dark.
        const int column = square / 2, row = square % 2;
        const Vec2 low{-width / 2 + side * static_cast<float>(column), GateHeight - side * static_cast<float>(row + 1)};
        Shape face = kit::Polygon(kit::Rectangle(low, low + Vec2{side, side}));
        face.Tint((column + row) % 2 ? theme::Night : Color::White);
        // The flipped copy lets the banner be seen from behind as well.
        frame.Add(face).Add(face.Flip());
    }
    return frame;
}

// Spaces the gates evenly, with the last one as the finish. It hangs everything on taskObj, so
// ApplyPlan has to run first.
void AddGates(Task& task, const EventPlan& plan, const MapRoute& route) {
    auto& lights = task.taskObj->Add<GateLights>();
    lights.task = task;
    const Color color = LookOf(plan.kind).color;
    // A loop's finish lies at its full length, back on the line. An open route of 1025 m with four
    // gates has them at 250, 500, 750 and 1000 m. The extra metre of width puts each post half a
    // metre off the road.
    const float length = route.Length() - (route.loop ? 0 : RunOff), width = route.width + 1;
    for (int id = 1; id <= plan.checkPoints; ++id) {
        const bool isFinish = id == plan.checkPoints;
        const Pose pose = route.PoseAt(length * static_cast<float>(id) / static_cast<float>(plan.checkPoints));
        Object& gate = AddAt(*task.taskObj, isFinish ? "Finish" : "CheckPoint" + std::to_string(id), pose);
        // The box spans from 1 m below the road to 9 m above it and is 2 m deep.
        gate.Add<BoxTrigger>(Vec3{width + GateSlack, 10, 2}, Vec3{0, 4, 0}).hiddenFromQueries = true;
        auto& checkPoint = gate.Add<CheckPoint>();
        checkPoint.checkPointID = id;
        checkPoint.checkPointTime = plan.checkPointTime;
        task.checkPoints.emplace_back(checkPoint);
        // The finish is a check point too: it keeps the highest id and carries both components.
        if (isFinish) gate.Add<Finish>();

        const Shape shape = isFinish ? FinishFrame(width) : CheckPointFrame(width, color);
        MeshRenderer& frame = kit::Solid(gate, "Frame", shape.ToMesh(), kit::materials::Glow());
        frame.shadowCasting = ShadowCasting::Off;
        frame.drawDistance = SeenFrom;
        lights.frames.emplace_back(frame.object());

        Shape light = LightFence({{-width / 2, 0, 0}, {width / 2, 0, 0}}, 2.5f, color.WithAlpha(0.5f));
        // A thin column of light that starts at the crossbar and rises 70 m, so the due gate can
        // be found from afar.
        light.Add(LightFence(CirclePath(0.6f), 70, color.WithAlpha(0.5f)).Move({0, GateHeight, 0}));
        Object& beacon = AddGlow(gate, "Beacon", light).object();
        AddMapIcon(beacon, isFinish ? "hud/race" : "hud/checkpoint", 30);
        // Beacons start switched off and GateLights turns on the due one. The map icon sits on the
        // same object, so it is switched along with it.
        beacon.SetActive(false);
        lights.beacons.emplace_back(beacon);
    }
}

// Where the sharpest bends are, well apart and in order.
std::vector<float> SharpestBends(const MapRoute& route, int count) {
    std::vector<std::pair<float, float>> turns;  // how straight, and where
    const float length = route.Length();
    // The margins keep the measured stretch, and later the painted zone, within the route. A route
    // of 132 m or less yields no bends.
    for (float metres = 2 * ZoneLength; metres < length - ZoneLength; metres += ZoneStep) {
        const Vec3 in = route.PoseAt(metres - ZoneLength / 2).rotation * Vec3::Forward;
        // Compares the headings 22 m before and after the point: a straight gives 1, a
        // right-angled bend 0, a hairpin nearly -1. Sorting in ascending order therefore puts the
        // sharpest first.
        turns.emplace_back(Dot(in, route.PoseAt(metres + ZoneLength / 2).rotation * Vec3::Forward), metres);
    }
    std::sort(turns.begin(), turns.end());
    std::vector<float> bends;
    for (const auto& turn : turns) {
        const auto isNear = [&turn](float other) { return std::abs(other - turn.second) < 2 * ZoneLength; };
        // Takes the sharpest first and drops candidates less than 88 m from one already taken,
        // which also removes the neighbouring samples of the same bend. There may be fewer than
        // count.
        if (Count(bends) < count && !FindIf(bends, isNear)) bends.push_back(turn.second);
    }
    // Back to the order of the course, so that zone ids rise along the way.
    std::sort(bends.begin(), bends.end());
    return bends;
}

void AddDriftZones(Object& course, const MapRoute& route, int count) {
    int id = 0;
    for (const float bend : SharpestBends(route, count)) {
        Object& zone = AddAt(course, "DriftZone", route.PoseAt(bend));
        zone.Add<SphereTrigger>(ZoneLength / 2).hiddenFromQueries = true;
        zone.Add<DriftZone>().checkPointID = ++id;

        kit::Path left, right;
        // Runs from -22 to 22 m in steps of 4, which gives 12 points for each edge.
        for (float along = -ZoneLength / 2; along <= ZoneLength / 2; along += ZoneStep) {
            const Pose pose = route.PoseAt(bend + along);
            const Vec3 side = pose.rotation * Vec3::Right * (route.width / 2);
            left.push_back(pose.position - side);
            right.push_back(pose.position + side);
        }
        Shape paint = kit::Loft({left, right}).Tint(theme::Gold.WithAlpha(0.1f));
        for (const kit::Path& edge : {left, right}) paint.Add(LightFence(edge, 1.4f, theme::Gold.WithAlpha(0.7f)));
        // The points already carry the route's positions, so the paint hangs on the course; under
        // the zone, the zone's own pose would shift them again.
        AddGlow(course, "DriftZonePaint", paint).drawDistance = SeenFrom;
    }
}

void AddArea(Task& task, const MapPlace& place, Color color) {
    // Outside the course, so that it knows where the player is before the run begins.
    Object& area = AddAt(task.object(), "Area", place.pose);
    // A place's size is flat, so its y is the extent along z.
    area.Add<BoxTrigger>(Vec3{place.size.x, 12, place.size.y}, Vec3{0, 5, 0}).hiddenFromQueries = true;
    task.taskTriggerArea = area.Add<TaskTriggerArea>();
    AddGlow(AddAt(*task.taskObj, "Bounds", place.pose), "Fence",
            LightFence(RectanglePath(place.size), 3, color.WithAlpha(0.7f)));
}

}  // namespace

void AddChevrons(Object& course, const MapRoute& route, Color color) {
    Shape chevrons;
    const float length = route.Length();
    for (float metres = ChevronSpacing; metres < length; metres += ChevronSpacing) {
        const Pose pose = route.PoseAt(metres);
        // Half of an arrowhead whose tip lies ahead on z and whose arm trails back to the side;
        // Mirror adds the other arm.
        Shape chevron = Shape().AddQuad({0, 0, 0.2f}, {0, 0, 1.4f}, {1.2f, 0, -0.2f}, {1.2f, 0, -1.4f}).Mirror();
        // All chevrons are merged into one shape, so a course gets a single object for them.
        chevrons.Add(chevron.Turn(pose.rotation).Move(pose.position));
    }
    AddGlow(course, "Chevrons", chevrons.Tint(color.WithAlpha(0.6f)));
}

void BuildDrivingEvent(Object& root, const EventPlan& plan, const MapData& map) {
    const MapRoute& route = map.Route(plan.route);
    const Color color = LookOf(plan.kind).color;
    if (plan.kind == EventKind::FreeDrift) {
        auto& task = root.Add<DriftFree>();
        ApplyPlan(task, plan, map, route.PoseAt(0));
        // A free drift has no gates, chevrons or zones. The same name is looked up twice, as a
        // route for the spawn and as a place for the area.
        return AddArea(task, map.Place(plan.route), color);
    }
    // The cast gives both branches the common type Task&, which the conditional needs.
    Task& task = plan.kind == EventKind::Race ? static_cast<Task&>(root.Add<TimeRace>()) : root.Add<DriftCheckPoint>();
    // On a loop the car starts 10 m short of the line; on an open route it starts at the very
    // beginning.
    ApplyPlan(task, plan, map, route.PoseAt(route.loop ? -GridToLine : 0));
    AddGates(task, plan, route);
    AddChevrons(*task.taskObj, route, color);
    AddDriftZones(*task.taskObj, route, plan.driftZones);
}

}  // namespace content
