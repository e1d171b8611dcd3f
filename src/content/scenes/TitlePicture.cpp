/*
 * Sets up the drift track, a camera and a painted car, and then moves car and camera along the lap
 * on each update. DriftShow keeps a single distance along the lap, from which it works out the
 * direction of travel, the bend, the slide, the smoke and the camera's place. AddTitlePicture must
 * fill the show's fields before its first update, because OnUpdate uses the camera and the car
 * without testing them.
 */
#include "content/scenes/TitlePicture.h"

#include "content/maps/Maps.h"
#include "content/vehicles/CarModel.h"
#include "content/vehicles/VehicleMaterials.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"

using namespace engine;

namespace content {
namespace {

constexpr float Speed = 11;          // m/s
constexpr float StartShare = 0.12f;  // of the lap
constexpr float WidestSlide = 34;    // degrees
constexpr Vec3 CameraOffset{-1.6f, 1.1f, 7.6f}, CameraAim{1.5f, 0.95f, 0.6f};

// An act, not a simulation: the car is carried along the lap with its tail hung out of every bend.
class DriftShow : public Component {
public:
    CarModel car;
    Ref<Transform> camera;
    std::vector<Ref<ParticleSystem>> smoke;

    void OnUpdate() override {
        // The distance is not wrapped here, so PoseAt is handed values beyond the lap's length
        // once the first round is over.
        metres += Speed * Time::Delta();
        const Vec3 ahead = LinePoint(6) - LinePoint(-6);
        // The signed angle between the line over the last 12 m and the line over the next 14 m,
        // both flattened so that slopes do not count. It is zero on a straight, and its sign tells
        // left from right.
        const float bend =
            SignedAngle((LinePoint(0) - LinePoint(-12)).WithY(0), (LinePoint(14) - LinePoint(0)).WithY(0), Vec3::Up);
        // tanh makes the slide grow quickly in gentle bends and level off below 34 degrees. A bend
        // of 9 degrees gives 34 * 0.76, about 26, and one of 18 gives about 33.
        const float slide = WidestSlide * std::tanh(bend / 9);
        const Pose travel{LinePoint(0), Quat::LookRotation(ahead)};
        transform().SetPose({travel.position, travel.rotation * Quat::Euler(0, slide, 0)});
        car.body->transform().SetLocalEuler({0, 0, slide * 0.05f});
        for (int i = 0; i < 4; ++i) {
            const WheelModel& wheel = car.wheels[i];
            // Wheels 0 and 1 steer against the slide: at 30 degrees of slide they turn by -24,
            // which leaves them close to the direction of travel. The other two stay straight.
            wheel.hub->transform().SetLocalEuler({0, i < 2 ? -0.8f * slide : 0, 0});
            // Distance rolled over radius gives the turn in radians. Rotate adds to the last pose,
            // whereas the hub's angle above is set afresh.
            wheel.spinning->transform().Rotate({Speed * Time::Delta() / wheel.place.radius * RadToDeg, 0, 0});
        }
        // The rate equals the slide in degrees, whichever side it is on, so the smoke stops on a
        // straight.
        for (const auto& tyre : smoke) tyre->emissionRate = std::abs(slide);
        // Both offsets turn with the direction of travel and not with the car's slide, so the car
        // is seen to swing while the camera holds its place 7.6 m ahead.
        camera->SetPosition(travel.position + travel.rotation * CameraOffset);
        camera->LookAt(travel.position + travel.rotation * CameraAim);
    }

private:
    // The route's corners averaged away.
    Vec3 LinePoint(float metresAhead) const {
        // Averages nine points, 1 m apart, from 4 m before the spot to 4 m after it. A larger
        // reach gives a smoother line that cuts corners more.
        constexpr int Reach = 4;  // m
        Vec3 sum;
        for (int offset = -Reach; offset <= Reach; ++offset) sum += lap.PoseAt(metres + metresAhead + offset).position;
        return sum / (2 * Reach + 1);
    }

    // Must stay above metres, whose initial value uses it: members are initialised in the order of
    // their declaration.
    const MapRoute& lap = DriftTrackData().Route("Lap");
    float metres = StartShare * lap.Length();
};

ParticleSystem& AddSmoke(Object& car, const WheelPlace& wheel) {
    auto& smoke = car.AddChild("Smoke", wheel.centre + Vec3::Back * wheel.radius).Add<ParticleSystem>();
    smoke.transform().SetLocalEuler({-35, 180, 0});
    smoke.lifetime = 1.1f;
    smoke.speed = 2.5f;
    smoke.spread = 60;
    smoke.startSize = 1.1f;
    smoke.endSize = 4.5f;
    smoke.startColor = Color::Hex(0xF4EEEA, 0.55f);
    // The same colour at zero alpha, so a puff fades without changing its tint as it grows.
    smoke.endColor = smoke.startColor.WithAlpha(0);
    return smoke;
}

}  // namespace

void AddTitlePicture(Scene& scene) {
    AddDriftTrack(scene);
    auto& camera = scene.Add("Camera").Add<Camera>();
    camera.fieldOfView = 38;

    Object& root = scene.Add("Car");
    auto& show = root.Add<DriftShow>();
    show.camera = camera.transform();
    show.car = BuildCarModel(root, "squall");
    const MaterialPtr paint = PaintMaterial(Color::Hex(0xFF5A10));
    for (const auto& panel : show.car.painted) panel->SetSharedMaterial(paint);
    show.car.Fit(PartSlot::Spoiler, 2);
    show.car.lamps->OwnMaterial()->SetFloat("LowBeamIntensity", 5);
    // Wheels 2 and 3 are the pair that OnUpdate does not steer, so the smoke comes from the rear
    // tyres.
    show.smoke = {AddSmoke(root, show.car.wheels[2].place), AddSmoke(root, show.car.wheels[3].place)};
}

}  // namespace content
