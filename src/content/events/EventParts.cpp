/*
 * Turns an event plan into the common parts of a task: rules, goals, spawn pose, an empty course
 * and, if the plan names a marker, a lit start point with a sign. ApplyPlan does this and must run
 * before a builder adds to the course, because it creates taskObj. The shape helpers only compute
 * rings, walls and paths; AddGlow turns such shapes into objects that share one transparent
 * material. The guidance arrow is built separately and animates itself from its parent's position.
 */
#include "content/events/EventParts.h"

#include "content/kit/Materials.h"
#include "content/kit/Shapes.h"
#include "content/kit/Solid.h"
#include "content/kit/screen/Theme.h"
#include "engine/core/Lists.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/ui/Text3D.h"
#include "game/missions/hud/MiniMapObj.h"
#include "game/missions/tasks/CourseTriggers.h"
#include "game/missions/tasks/Task.h"
#include "game/missions/world/ArrowManager.h"
#include "packages/localization/Localization.h"

using namespace engine;
using kit::Shape;

namespace content {
namespace {

constexpr float MarkerRadius = 2.6f;  // m
// Of the run's money, for the first, second and third goal. The hardest one pays the run's coins again.
constexpr float GoalShares[Task::MissionCount] = {0.2f, 0.3f, 0.5f};

// Bobs and turns, upright whatever it hangs under.
class Hovering : public Component {
public:
    void OnUpdate() override {
        constexpr float Bob = 0.15f, BobSpeed = 4, TurnSpeed = 120;
        // Starting from the parent's position each frame keeps the bob from adding up, and setting
        // the whole pose cancels any tilt of the parent.
        const Vec3 anchor = object().Parent()->transform().Position();
        // One plus the sine is never negative, so the object moves between 0 and 0.3 m above the
        // anchor. At 120 degrees a second, a full turn takes three seconds.
        transform().SetPose({anchor + Vec3::Up * (Bob * (1 + std::sin(Time::Now() * BobSpeed))),
                             Quat::Euler(0, Time::Now() * TurnSpeed, 0)});
    }
};

// Writes a string of the table on the sign beside it.
class SignText : public Component {
public:
    std::string key;

    void OnCreate() override {
        // The subscription rewrites the sign when the language changes; the direct call supplies
        // the first text.
        localization::OnLocaleChanged.Subscribe(this, &SignText::Write);
        Write();
    }

private:
    void Write() const { Get<ui::Text3D>()->SetText(localization::Translate(key)); }
};

// It is shown at about three times this size.
void BuildMarkerSign(Object& sign, const EventLook& look) {
    Shape plate = kit::Extrude(kit::Rectangle({-0.72f, -0.17f}, {0.72f, 0.17f}, 0.08f), 0.03f).Tint(look.color);
    plate.Add(kit::Extrude({{-0.14f, -0.22f}, {0.14f, -0.22f}, {0, -0.38f}}, 0.03f).Tint(look.color));
    kit::Solid(sign, "Plate", plate.ToMesh(), kit::materials::Glow()).shadowCasting = ShadowCasting::Off;
    Object& words = sign.AddChild("Label", {0, 0, 0.03f});
    words.transform().SetLocalEuler({0, 180, 0});
    // The text component has to be on the same object, since SignText fetches it there to write
    // to.
    words.Add<ui::Text3D>().size = 0.17f;
    words.Add<SignText>().key = look.label;
}

// The start point holds the trigger and gets references to its pulse and sign. The map icon goes
// on the marker itself, so it does not depend on the start point being active.
void BuildMarker(Object& marker, const EventLook& look) {
    Object& point = marker.AddChild("StartPoint");
    point.Add<SphereTrigger>(MarkerRadius).hiddenFromQueries = true;
    auto& start = point.Add<TaskStartPoint>();
    Shape light = LightFence(CirclePath(MarkerRadius), 3.5f, look.color.WithAlpha(0.6f));
    AddGlow(point, "Light", light.Add(GroundRing(MarkerRadius, 0.3f, look.color)));
    start.missionObj = AddGlow(point, "Pulse", GroundRing(1, 0.12f, Color::White.WithAlpha(0.8f))).object();
    start.missionIcon = point.AddChild("Sign", {0, 4.4f, 0});
    BuildMarkerSign(*start.missionIcon, look);
    AddMapIcon(marker, look.badge, 40);
}

// In an area it stands near the edge, which leaves the middle to those who only came to drift.
Pose MarkerPose(const EventPlan& plan, const MapData& map) {
    const Pose place = map.Poses(plan.marker).at(plan.markerIndex);
    const Vec2 size = map.Place(plan.marker).size;
    // The offset turns with the place. In an area of 50 by 100 m the marker stands 10 m left of
    // the centre and 38 m back, 12 m inside the rear edge. A size of zero leaves it on the place
    // itself.
    return {place.position + place.rotation * Vec3{-0.2f * size.x, 0, -0.38f * size.y}, place.rotation};
}

// Splits the run's reward by slot: with 1000 money and 20 coins, the slots pay 200, 300 and 500
// money, and only the last pays the 20 coins.
Task::SubMission SubMissionOf(const EventPlan& plan, int slot) {
    const GoalPlan& goal = plan.goals[slot];
    return {.missionType = goal.type,
            .missionName = localization::Translate("GOAL_" + goal.type),
            .reverseAmount = goal.type == "TimeUnder",
            .amount = goal.amount,
            .coinAmount = slot == Task::MissionCount - 1 ? plan.coins : 0,
            .moneyAmount = RoundToInt(static_cast<float>(plan.money) * GoalShares[slot]),
            .isRequiered = goal.required};
}

}  // namespace

Object& AddAt(Object& parent, std::string name, const Pose& pose) {
    Object& child = parent.AddChild(std::move(name));
    // The pose is a world pose, so it holds wherever the parent stands.
    child.transform().SetPose(pose);
    return child;
}

MiniMapObj& AddMapIcon(Object& object, std::string_view sprite, float size) {
    auto& icon = object.Add<MiniMapObj>();
    icon.mapImage = icon.cursorImage = Sprite::Find(sprite);
    icon.imageSize = {size, size};
    return icon;
}

MeshRenderer& AddGlow(Object& parent, std::string name, const Shape& shape) {
    // Made on the first call and then shared by every glow, so changing it for one object would
    // change them all. Being double-sided, it shows single quads from both sides.
    static const MaterialPtr material = [] {
        const MaterialPtr glow = Material::Create(Shader::Unlit, "Event light");
        glow->blend = BlendMode::Alpha;
        glow->doubleSided = true;
        glow->decalLayer = 3;
        return glow;
    }();
    // The lift of 4 cm keeps flat shapes from flickering against the ground.
    return kit::Solid(parent, std::move(name), shape.ToMesh(), material, {0, 0.04f, 0});
}

Shape GroundRing(float radius, float width, Color color) {
    // The radius is the outer edge; the width is taken off inwards.
    return kit::Loft({CirclePath(radius - width), CirclePath(radius)}).Tint(color);
}

// Builds one panel for each pair of neighbouring points, so a path of fewer than two points gives
// an empty shape.
Shape LightFence(const kit::Path& foot, float height, Color color) {
    Shape fence;
    for (int i = 0; i + 1 < Count(foot); ++i) {
        const Vec3 up = Vec3::Up * height;
        // Tells a panel's top corners from its bottom ones, also on a slope. With feet at 0 and 1
        // m and a height of 3, the middle is 2: the tops at 3 and 4 fade, the feet do not. This
        // holds while the feet differ by less than the height.
        const float middle = (foot[i].y + foot[i + 1].y + height) / 2;
        Shape panel = Shape().AddQuad(foot[i], foot[i] + up, foot[i + 1] + up, foot[i + 1]).Tint(color);
        fence.Add(panel.ForEachVertex([=](Vertex& corner) {
            if (corner.position.y > middle) corner.color.a = 0;
        }));
    }
    return fence;
}

kit::Path CirclePath(float radius) {
    kit::Path path;
    for (const Vec2 point : kit::Circle({}, radius, 24)) path.push_back({point.x, 0, point.y});
    // LightFence joins only neighbouring points, so the first one is repeated to close the circle.
    path.push_back(path.front());
    return path;
}

kit::Path RectanglePath(Vec2 size) {
    const float x = size.x / 2, z = size.y / 2;
    return {{-x, 0, -z}, {-x, 0, z}, {x, 0, z}, {x, 0, -z}, {-x, 0, -z}};
}

void BuildGuidanceArrow(Object& root) {
    root.Add<ArrowIndicator>();
    // The arrow points down: its head widens from a tip at 0.3 m up to 0.8 m, where the shaft
    // begins.
    const MeshPtr mesh = kit::CachedMesh("events/arrow", [] {
        Shape arrow =
            kit::Cone({0, 0.3f, 0}, {0, 0.8f, 0}, 0, 0.42f, 4).Add(kit::Box({0, 1.05f, 0}, {0.26f, 0.5f, 0.26f}));
        return arrow.Tint(kit::theme::Gold).DarkenBelow(0.3f, 1.3f, 0.7f);
    });
    MeshRenderer& arrow = kit::Solid(root, "Arrow", mesh, kit::materials::Glow());
    arrow.shadowCasting = ShadowCasting::Off;
    // Goes on the child, because it reads its anchor from the parent; moving the root moves the
    // arrow.
    arrow.object().Add<Hovering>();
}

void ApplyPlan(Task& task, const EventPlan& plan, const MapData& map, const Pose& spawn) {
    // An event carries its names in the language of the scene it is built in.
    task.taskName = localization::Translate(plan.name);
    task.timeEvent = plan.kind == EventKind::Race;
    task.maxTimeSecond = plan.seconds;
    task.laps = plan.laps;
    task.taskRewardMoneyWin = plan.money;
    task.taskRewardCoinWin = plan.coins;
    for (const int point : plan.ranks) task.rankMoney.push_back({point});
    // A plan may have at most MissionCount goals, as the slot also indexes GoalShares.
    for (int slot = 0; slot < Count(plan.goals); ++slot) task.Mission(slot) = SubMissionOf(plan, slot);

    Object& root = task.object();
    task.taskObj = root.AddChild("Course");
    // Raised by 10 cm so that the car does not start in the ground.
    task.carSpawnPos = AddAt(root, "Spawn", {spawn.position + Vec3::Up * 0.1f, spawn.rotation}).transform();
    task.taskIsOpenWorld = !plan.marker.empty();
    // Without a marker name the object still exists, bare and at the spawn, so eventStartPose is
    // set either way.
    task.eventStartPose = AddAt(root, "Marker", task.taskIsOpenWorld ? MarkerPose(plan, map) : spawn);
    if (task.taskIsOpenWorld) BuildMarker(*task.eventStartPose, LookOf(plan.kind));
}

}  // namespace content
