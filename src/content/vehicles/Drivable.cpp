/*
 * Joins wheel models to a physics vehicle and adds what the player needs to find it, get in and
 * look out. AxlesOf serves before the vehicle exists, to describe its axles; FitWheels follows
 * once it does, with the same wheels in the same order. MakeDrivable hangs the way in, the map
 * mark and the camera points on the root. KeepOnRoad adds a component that works out the road's
 * height and slope from the grounded wheels on every late update.
 */
#include "content/vehicles/Drivable.h"

#include "content/kit/screen/Theme.h"
#include "content/traffic/PlayerRig.h"
#include "engine/physics/Collider.h"
#include "game/missions/hud/MiniMapObj.h"
#include "game/missions/tasks/TaskCarHelper.h"
#include "game/vehicle/cameras/CameraManager.h"
#include "game/vehicle/effects/SteeringWheelModel.h"
#include "game/vehicle/interaction/CarInteraction.h"
#include "packages/vehicle_physics/VehicleController.h"

using namespace engine;
using namespace vehicle_physics;

namespace content {
namespace {

constexpr float SteeringRatio = 4;
constexpr float EntryMargin = 0.08f, LowestEntryTop = 2;  // m; the walker looks over a car's roof

// Keeps the dark patch under a car flat on the road while the body leans, and hides it in the air.
class ContactShadow : public Component {
public:
    Ref<VehicleController> vehicle;

    void OnLateUpdate() override {
        Vec3 normal;
        float height = 0, wheelsDown = 0;
        for (const auto& wheel : vehicle->wheels) {
            if (!wheel->IsGrounded()) continue;
            normal += wheel->state.contactNormal;
            // Down from the wheel's mount by the spring and the radius, to where the tyre meets
            // the road. A mount at 0.6 with a spring of 0.25 and a radius of 0.35 gives 0.
            height += wheel->transform().LocalPosition().y - wheel->spring.length - wheel->radius;
            ++wheelsDown;
        }
        Get<Renderer>()->SetEnabled(wheelsDown >= 2);
        // Also keeps the division below away from zero wheels.
        if (wheelsDown < 2) return;
        const Transform& car = vehicle->transform();
        transform().SetLocalPosition(Vec3::Up * (height / wheelsDown));
        // The car's rotation applies first, then the turn from its up to the road's normal, which
        // takes out the lean and keeps the heading.
        transform().SetRotation(Quat::FromTo(car.Up(), normal) * car.Rotation());
    }
};

void AddWayIn(VehicleController& vehicle, const DriversPlace& place) {
    Bounds reach{place.body.min - Vec3::One * EntryMargin, place.body.max + Vec3::One * EntryMargin};
    // A roof at 1.4 m gives 1.48 with the margin and is raised to 2; a taller body keeps its own
    // top.
    reach.max.y = std::max(reach.max.y, LowestEntryTop);
    Object& door = vehicle.object().AddChild("Way In");
    // Off the chase cameras' walls, which would otherwise pull the camera in whenever it rises over the roof.
    door.SetLayer(vehicle.object().Layer());
    door.Add<BoxTrigger>(reach.Size(), reach.Center()).SetExcludeLayers(AllLayers);
    auto& interaction = door.Add<CarInteraction>();
    interaction.rigidbody = vehicle.body;
    interaction.carUIType = place.controls;
}

}  // namespace

std::vector<AxleSetup> AxlesOf(std::span<const WheelModel> wheels) {
    std::vector<AxleSetup> axles;
    // Takes wheels two by two and measures the first of each pair, so the count must be even and
    // both sides alike. The sign of x is dropped to get the distance from the middle.
    for (std::size_t i = 0; i < wheels.size(); i += 2) {
        const WheelPlace& place = wheels[i].place;
        axles.push_back({place.centre.z, std::abs(place.centre.x), place.radius, place.width});
    }
    return axles;
}

void FitWheels(VehicleController& vehicle, std::span<const WheelModel> wheels) {
    for (std::size_t i = 0; i < wheels.size(); ++i) {
        // at() throws if the vehicle has fewer wheels than there are models.
        const Wheel& wheel = *vehicle.wheels.at(i);
        // Keeping the local pose makes the model jump to the wheel, instead of staying where it
        // was built.
        wheels[i].spinning->SetParent(wheel.spinningVisual->object(), Keep::LocalPose);
        wheels[i].steering->SetParent(wheel.nonSpinningVisual->object(), Keep::LocalPose);
        // Last, when both parts already hang elsewhere.
        wheels[i].hub->Destroy();
    }
}

void KeepOnRoad(Object& contactShadow, VehicleController& vehicle) {
    contactShadow.Add<ContactShadow>().vehicle = vehicle;
}

void MakeDrivable(VehicleController& vehicle, const DriversPlace& place) {
    Object& root = vehicle.object();
    root.Add<TaskCarHelper>();
    AddPlayerRig(root);
    AddWayIn(vehicle, place);
    // The steering wheel must be set in `place`, as it is used without a test.
    place.steeringWheel->Add<SteeringWheelModel>().maxSteeringAngle = SteeringRatio;

    auto& mark = root.Add<MiniMapObj>();
    mark.mapImage = Sprite::Find("icon/navigation");
    mark.imageColor = kit::theme::Accent;
    mark.isMine = mark.rotateObj = true;

    auto& mounts = root.Add<CarCamera>();
    Transform& eye = root.AddChild("Driver's Eye", place.eye).transform();
    eye.SetLocalEuler({place.eyePitch, 0, 0});
    mounts.cameraPoints = {eye};
    // An object of its own, so it can be moved later, as TruckFraming does when a trailer is on.
    mounts.cameraOffset = root.AddChild("Camera Target", place.followed).transform();
}

}  // namespace content
