/*
 * Builds the showroom stage that garage scenes can share: a stand for the car, an orbiting camera
 * and a lidded crate with two fixed cameras. AddGarageStage places the stand first, because the
 * orbit camera takes it as its target, and returns references through which the scene drives the
 * rest. The three camera eyes carry the main tag, but the two crate rigs start inactive, so the
 * orbit camera is the one in use at first. The crate and its cameras read the same "Case" place,
 * so moving that place on the map moves them together.
 */
#include "content/scenes/garage/GarageStage.h"

#include "content/kit/Materials.h"
#include "content/kit/Shapes.h"
#include "content/kit/Solid.h"
#include "content/maps/Maps.h"
#include "content/screens/garage/EachFrame.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/App.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "game/garage/camera/CarPartSlotCameraPoseMap.h"
#include "game/garage/camera/GarageOrbitCamera.h"
#include "game/garage/screen/PreviewAdapter.h"

using namespace engine;

namespace content {
namespace {

constexpr float WideAspect = 16.0f / 9;
constexpr float FieldOfView = 38;  // degrees, on a wide screen
// Turns the view so that what a rig looks at stands in the room that the panels leave.
constexpr Vec3 BesidePanels{1.6f, 4.4f, 0};

// The two points must differ, since their difference is the direction of the look.
void Look(Object& object, Vec3 from, Vec3 at) {
    object.transform().SetPose({from, Quat::LookRotation(at - from)});
}

// A narrower screen sees as far to the sides as a wide one.
Object& AddCameraRig(Scene& scene, std::string name, Vec3 turn) {
    Object& rig = scene.Add(std::move(name));
    // The eye hangs under the rig so that its turn is kept on top of whatever pose the rig is
    // given later.
    Object& eye = rig.AddChild("Camera");
    eye.SetTag(Camera::MainTag);
    eye.transform().SetLocalEuler(turn);
    auto& camera = eye.Add<Camera>();
    camera.fieldOfView = FieldOfView;
    OnEachFrame(eye, [&camera] {
        // The angle is vertical, so it has to grow when the screen gets narrower. At 4:3 the
        // widening is 16/9 * 3/4 = 1.33, and 38 degrees becomes 2 * atan(tan(19) * 1.33), about
        // 49. At 16:9 or wider the maximum holds it at 38. It is worked out each frame, so a
        // resized or turned screen is followed.
        const float widening = std::max(1.0f, WideAspect * Screen::Size().y / Screen::Size().x);
        camera.fieldOfView = 2 * RadToDeg * std::atan(std::tan(FieldOfView / 2 * DegToRad) * widening);
    });
    return rig;
}

// The full kit has no pose: it is the slot that Home chooses.
CarPartSlotCameraPoseMap& AddPoses(Object& root) {
    struct View {
        const char* slot;
        Vec3 from, at;
    };
    // Every view stands on the +x side. Front parts are seen from +z and rear parts from -z, so
    // the car is taken to point its nose to +z.
    constexpr View Views[] = {
        {"fBumper", {2.3f, 1.1f, 6.3f}, {0, 0.5f, 1.2f}},     {"rBumper", {2.5f, 1.2f, -6.3f}, {0, 0.55f, -1.2f}},
        {"fFender", {4.9f, 1.3f, 3.6f}, {0.5f, 0.55f, 0.9f}}, {"rFender", {4.9f, 1.3f, -3.8f}, {0.5f, 0.55f, -0.9f}},
        {"hood", {2.3f, 3.2f, 6}, {0, 0.6f, 0.9f}},           {"skirt", {7.2f, 0.9f, 1.4f}, {0, 0.5f, 0}},
        {"spoiler", {2.8f, 2.2f, -5.7f}, {0, 0.8f, -1.1f}},   {"Wheel", {5.8f, 0.9f, 4.1f}, {0.6f, 0.6f, 0.55f}}};
    auto& map = root.Add<CarPartSlotCameraPoseMap>();
    for (const View& view : Views) {
        Object& pose = root.AddChild(std::string(view.slot) + " Pose");
        Look(pose, view.from, view.at);
        // The entry refers to the pose object's transform, so that object has to stay in the scene
        // as long as the map is used.
        map.entries.push_back({view.slot, pose.transform()});
    }
    return map;
}

GarageOrbitCamera& AddOrbitCamera(Scene& scene, Object& stand) {
    auto& orbit = AddCameraRig(scene, "Orbit Camera", BesidePanels).Add<GarageOrbitCamera>();
    orbit.target = stand.transform();
    orbit.poseMap = AddPoses(scene.Add("Camera Poses"));
    orbit.pivotOffset = {0, 0.6f, 0};
    // The starting pitch and distance lie inside the limits set below: 9 within 0 to 35, and 7.4
    // within 4.5 to 8.8.
    orbit.yaw = 218;
    orbit.pitch = 9;
    orbit.minPitch = 0;
    orbit.maxPitch = 35;
    orbit.distance = 7.4f;
    orbit.minDistance = 4.5f;
    orbit.maxDistance = 8.8f;
    return orbit;
}

constexpr Vec3 CrateSize{2.6f, 1.25f, 1.6f};
constexpr Color CrateSteel = Color::Hex(0x39445F), CrateTrim = Color::Hex(0xFF6A13), CrateIron = Color::Hex(0x1B1F29);

// A ribbed steel section of the crate.
kit::Shape CrateSection(float height) {
    const Vec3 size = CrateSize.WithY(height), middle{0, height / 2, 0};
    kit::Shape section = kit::Box(middle, size, 0.05f).Tint(CrateSteel);
    const Vec3 rib{0.14f, height * 0.8f, size.z + 0.07f};
    // Ribs stand at x = 0.42, 0.68 and 0.94 and are mirrored to the other side, six in all. They
    // are 0.07 deeper than the section, so they stick out 0.035 at the front and at the back.
    return section.Add(kit::Box(middle + Vec3{0.42f, 0, 0}, rib, 0.02f)
                           .Repeat({0.26f, 0, 0}, 3)
                           .Mirror()
                           .Tint(CrateSteel.Shaded(1.3f)));
}

// The guards on a section's corners, white so that each crate can give them its own colour.
kit::Shape CrateGuards(float height) {
    const Vec3 size = CrateSize.WithY(height);
    // The guard starts at the back corner, z = -0.72 for a depth of 1.6. The repeat adds one 1.44
    // further on, at 0.72, and the mirror makes four. Each reaches 0.05 past the walls.
    const Vec3 corner{size.x / 2 - 0.08f, height / 2, 0.08f - size.z / 2};
    const kit::Shape guard = kit::Box(corner, {0.26f, height + 0.03f, 0.26f}, 0.04f);
    return kit::Shape(guard).Repeat({0, 0, size.z - 0.16f}, 2).Mirror().Tint(Color::White);
}

void AddGuards(Object& parent, std::string name, const kit::Shape& guards, Vec3 at = {}) {
    kit::Solid(parent, std::move(name), guards.ToMesh(), kit::materials::Satin(), at)
        .EditBlock()
        .SetColor("_BaseColor", CrateTrim);
}

Animator& AddCrate(Object& root) {
    constexpr float LidHeight = 0.36f, OpeningSeconds = 0.7f;
    constexpr Color Shine = Color::Hex(0xFFD27A);
    const float front = CrateSize.z / 2;
    root.transform().SetPose(ShowroomData().Place("Case").pose);
    kit::Shape body = CrateSection(CrateSize.y).DarkenBelow(0, 0.6f, 0.55f);
    body.Add(kit::Box({0, 0.75f, front}, {0.52f, 0.6f, 0.14f}, 0.04f).Tint(CrateIron));
    kit::Solid(root, "Body", body.ToMesh(), kit::materials::Satin());
    // The guards are darkened with the same values as the body, so that the shading near the floor
    // runs on across both.
    AddGuards(root, "Guards", CrateGuards(CrateSize.y).DarkenBelow(0, 0.6f, 0.55f));
    // The slab spans y = 1.24 to 1.30, between the body's top at 1.25 and the hinge at 1.31, so it
    // glows through the gap under the closed lid.
    kit::Shape light = kit::Box({0, CrateSize.y + 0.02f, 0}, {CrateSize.x - 0.1f, 0.06f, CrateSize.z - 0.1f});
    light.Add(kit::Cylinder({0, 0.78f, front}, {0, 0.78f, front + 0.09f}, 0.15f, 6));
    // White, so that the crate's own colour can be given to it.
    kit::Solid(root, "Light", light.Tint(Color::White).ToMesh(), kit::materials::Glow())
        .EditBlock()
        .SetColor("_BaseColor", Shine);

    Object& hinge = root.AddChild("Hinge", {0, CrateSize.y + 0.06f, -front});
    // The hinge sits on the back edge and the lid is pushed forward by half the depth. That
    // centres the lid over the body, yet it turns about its back edge and not its middle.
    kit::Solid(hinge, "Lid", CrateSection(LidHeight).ToMesh(), kit::materials::Satin(), {0, 0, front});
    AddGuards(hinge, "Lid Guards", CrateGuards(LidHeight), {0, 0, front});
    auto& animator = root.Add<Animator>();
    const Curve swing = Curve::EaseInOut({0, 0}, {OpeningSeconds, 1});
    animator.clips = {{"Open", {AnimationClip::Turn(hinge.transform(), {-75, 0, 0}, swing)}}};
    return animator;
}

}  // namespace

GarageStage AddGarageStage(Scene& scene) {
    AddShowroom(scene);
    Object& stand = scene.Add("Stand");
    stand.transform().SetPose(ShowroomData().spawn);
    auto& preview = stand.Add<PreviewAdapter>();
    preview.spawnPoint = stand.transform();

    const Pose crate = ShowroomData().Place("Case").pose;
    const auto addCrateCamera = [&](std::string name, Vec3 turn, Vec3 from, float height) -> Object& {
        Object& rig = AddCameraRig(scene, std::move(name), turn);
        // The offset turns with the crate, but the height looked at is measured in the scene and
        // not from the crate's foot.
        Look(rig, crate.position + crate.rotation * from, crate.position.WithY(height));
        rig.SetActive(false);
        return rig;
    };
    Object& ears = scene.Add("Listener");
    ears.transform().SetPose(ShowroomData().Place("CarCamera").pose);
    ears.Add<AudioListener>();
    // Members of a braced list are built from left to right, so the orbit camera is added before
    // the crate's cameras, and the crate comes last.
    return {preview, AddOrbitCamera(scene, stand),
            addCrateCamera("Warehouse Camera", BesidePanels, {3.6f, 2.6f, 7.6f}, 0.7f),
            addCrateCamera("Spin Camera", {}, {-1.6f, 3, 8}, 0.75f), AddCrate(scene.Add("Crate"))};
}

}  // namespace content
