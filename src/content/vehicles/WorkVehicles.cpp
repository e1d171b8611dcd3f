/*
 * Turns the bare models of the forklift, the two trailers and the hangar door into working objects
 * by adding colliders, physics and the components that move their parts. The forklift and the
 * curtain trailer go through SetUpVehicle first, because later steps use the body, sounds and
 * child objects that it leaves behind. The box trailer gets colliders only and has no vehicle of
 * its own. Doors and curtains share a two-state scheme, with 0 for shut and 1 for open, and both
 * trailers hand theirs back in their openings.
 */
#include "content/vehicles/WorkVehicles.h"

#include "content/kit/Materials.h"
#include "content/kit/Shapes.h"
#include "content/kit/Solid.h"
#include "content/kit/SoundKit.h"
#include "content/vehicles/Drivable.h"
#include "content/vehicles/ForkliftModel.h"
#include "engine/audio/AudioMixer.h"
#include "engine/physics/Collider.h"
#include "game/missions/hud/MiniMapObj.h"
#include "game/vehicle/VehicleLayers.h"
#include "game/vehicle/cameras/CameraManager.h"
#include "game/vehicle/interaction/Curtain.h"
#include "game/vehicle/interaction/HangarDoor.h"
#include "game/vehicle/interaction/IOpenClose.h"
#include "game/vehicle/machine/MachineRot.h"
#include "packages/vehicle_physics/VehicleController.h"

using namespace engine;
using namespace vehicle_physics;

namespace content {
namespace {

// Lowered faster, the forks leave a high load behind them, and it tips off.
constexpr float LiftSpeed = 0.45f;  // m/s
constexpr float TiltSpeed = 9;      // degrees a second
constexpr float LeverThrow = 18;    // degrees
constexpr float ForkFriction = 1;
constexpr int BuildingLayer = 10;

// The layer belongs to the whole object, not to the box, so boxes on one object must agree on it:
// the last call decides.
BoxCollider& AddSolid(Object& object, const Bounds& box, int layer) {
    object.SetLayer(layer);
    return object.Add<BoxCollider>(box.Size(), box.Center());
}

template <class Part>
Part& AddPart(Object& object, MachineController& machine, JoystickSource stick, MotionType motion, Vec2 limits) {
    // The motion also settles the axis and the unit of the limits: a rotation turns about the
    // local x in degrees, a translation runs along the local y in metres. The smaller limit comes
    // first.
    auto& part = object.Add<Part>();
    part.machineController = machine;
    part.joystickSource = stick;
    part.motionType = motion;
    part.axis = motion == MotionType::Rotation ? AxisDirection::LocalX : AxisDirection::LocalY;
    part.minLimit = limits.x;
    part.maxLimit = limits.y;
    return part;
}

void AddMast(MachineController& machine, const ForkliftModel& model) {
    using enum JoystickSource;
    using enum MotionType;
    // The carriage rises first, so that a load can be lifted under a trailer's roof.
    const Vec2 travel{0, ForkliftModel::StageTravel};
    // Both stages listen to the same stick with equal travel and speed. The links below tell each
    // about the other and mark the inner mast as the one that is not the root, which sets the
    // order in which they move.
    auto& carriage = AddPart<MachineRot>(*model.carriage, machine, Joystick1, Translation, travel);
    auto& innerMast = AddPart<MachineRot>(*model.innerMast, machine, Joystick1, Translation, travel);
    carriage.speed = innerMast.speed = LiftSpeed;
    carriage.childStage = innerMast;
    innerMast.parentStage = carriage;
    innerMast.isRootStage = false;

    auto& tilt = AddPart<MachineRot>(*model.mast, machine, Joystick2, Rotation,
                                     {ForkliftModel::TiltBack, ForkliftModel::TiltOut});
    tilt.speed = TiltSpeed;
    machine.machineRots = {carriage, innerMast, tilt};

    // Each lever listens to the stick whose motion it stands for, the first to the lift and the
    // second to the tilt.
    AddPart<JoystickObj>(*model.levers[0], machine, Joystick1, Rotation, {-LeverThrow, LeverThrow});
    AddPart<JoystickObj>(*model.levers[1], machine, Joystick2, Rotation, {-LeverThrow, LeverThrow});
    // Barrel and rod are aimed at each other, so a ram stays in line while the mast tilts and its
    // two ends move apart.
    for (const HydraulicRam& ram : model.rams) {
        ram.barrel->Add<MachineLookAt>().target = ram.rod->transform();
        ram.rod->Add<MachineLookAt>().target = ram.barrel->transform();
    }
    // These boxes sit on the carriage and not on the root, so that they rise and tilt with the
    // forks.
    for (const Bounds& box : {model.forks[0], model.forks[1], model.backrest}) {
        AddSolid(*model.carriage, box, vehicle_layers::Player).friction = ForkFriction;
    }
}

// Shut, then open.
std::vector<InteractableStateInfo> TwoStates(const std::string& open, const std::string& close,
                                             const std::string& sound) {
    // The text of a state names what can be done from it, so the shut state carries the words for
    // opening.
    return {{open, open, kit::Sound(sound)}, {close, close, kit::Sound(sound)}};
}

IOpenClose& AddDoor(const TrailerDoor& model) {
    AddSolid(*model.hinge, model.leaf, vehicle_layers::Trailer);
    auto& door = model.hinge->Add<IOpenClose>();
    door.states = TwoStates("OPEN_DOOR", "CLOSE_DOOR", "door");
    door.axis = AxisDirection::Custom;
    // The opening rotation is split into an axis and an angle: {0, -110, 0} would give 110
    // degrees. A length has no sign, so the direction of the turn lies in the axis alone.
    door.customAxis = model.openEuler;
    door.openValue = model.openEuler.Length();
    door.speed = 3;
    return door;
}

Curtain& AddCurtain(const TrailerCurtain& model) {
    Object& cloth = model.cloth->object();
    // Only the first and the last stage are used, matching the weights 0 and 100 below. The lists
    // of weights, sizes and centres run parallel to the states, with shut first.
    const Bounds &shut = model.stages.front(), &gathered = model.stages.back();
    AddSolid(cloth, shut, vehicle_layers::Trailer);
    auto& curtain = cloth.Add<Curtain>();
    curtain.states = TwoStates("OPEN_CURTAIN", "CLOSE_CURTAIN", "curtain");
    curtain.stageWeights = {0, 100};
    curtain.stageColliderSizes = {shut.Size(), gathered.Size()};
    curtain.stageColliderCenters = {shut.Center(), gathered.Center()};
    curtain.speed = 2.5f;
    return curtain;
}

// Laid out straight, the panels cover 22 * 0.8 = 17.6 m.
constexpr int DoorPanels = 22;
constexpr float PanelWidth = 0.8f, PanelHeight = 6.2f, PanelThickness = 0.08f;  // m

kit::Shape DoorPanel() {
    // The origin is at the foot of the hinged edge, and the panel reaches along z from there. The
    // main sheet is 3 cm narrower than the pitch, which leaves a gap between neighbours, while the
    // band at 0.45 m runs the full width. Band and plate are 2 cm thicker than the sheet, so they
    // stand out by 1 cm on both faces.
    const Vec3 middle{0, PanelHeight / 2, PanelWidth / 2};
    kit::Shape panel = kit::Box(middle, {PanelThickness, PanelHeight, PanelWidth - 0.03f}).Tint(Color::Hex(0xB9C1CB));
    panel.Add(kit::Box(middle.WithY(0.45f), {PanelThickness + 0.02f, 0.5f, PanelWidth}).Tint(Color::Hex(0xF5B80F)));
    return panel.Add(kit::Box(middle.WithY(3.6f), {PanelThickness + 0.02f, 0.7f, 0.5f}).Tint(Color::Hex(0x2B4660)));
}

}  // namespace

VehicleController& BuildForklift(Object& root, Crew crew) {
    const ForkliftModel model = BuildForkliftModel(root);
    VehicleController& vehicle =
        SetUpVehicle(root, {.kind = VehicleKind::Forklift,
                            .mass = 3500,
                            .power = 55,
                            .topSpeed = 17,
                            .centerOfMass = {0, 0.5f, -0.3f},
                            .axles = AxlesOf(model.wheels),
                            .boxes = {model.collider},
                            .tag = std::string(vehicle_layers::PlayerTag),
                            .layer = vehicle_layers::Player,
                            .clips = {kit::Sound("horn2"), kit::Sound("crash"), nullptr, kit::Sound("traffic_engine")},
                            .smokeAndMarks = false});
    FitWheels(vehicle, model.wheels);
    MakeDrivable(vehicle,
                 {.eye = model.driversEye,
                  .eyePitch = 30,
                  // Over the mast and a little to one side: the forks and the load show through the open guard.
                  .followed = {0.6f, 0.4f, 1.2f},
                  .body = model.collider,
                  .steeringWheel = model.steeringWheel,
                  .controls = CarUIType::Vehicle});
    // High enough to look down past the dashboard onto the forks.
    root.Get<CarCamera>()->framingRise = 4;

    // Comes after SetUpVehicle, whose body and engine sound it takes over.
    auto& machine = root.Add<MachineController>();
    machine.vehicleRigidbody = vehicle.body;
    machine.audioMixerGroup = AudioMixer::Group("Other");
    machine.hydraulicMoveClip = kit::Sound("hydraulic");
    machine.engineAudioSource = vehicle.sounds.engineLoop;
    AddMast(machine, model);

    // Without a player as its crew the forklift is built in full but stays idle: its machine takes
    // no input, its controller is off and it has no marker on the map. The marker must already be
    // on the root by now.
    machine.isControlled = crew == Crew::Player;
    vehicle.SetEnabled(machine.isControlled);
    root.Get<MiniMapObj>()->SetEnabled(machine.isControlled);
    return vehicle;
}

Trailer BuildBoxTrailer(Object& root) {
    Trailer trailer{BuildBoxTrailerModel(root)};
    const TrailerModel& model = trailer.model;
    root.SetTag(vehicle_layers::TrailerTag);
    for (const Bounds& solid : model.solids) AddSolid(root, solid, vehicle_layers::Trailer);
    AddSolid(root, model.legsSolid, vehicle_layers::Trailer);
    // This trailer does not roll, so its wheels are plain boxes: radius 0.5 and width 0.3 would
    // give 0.3 x 1 x 1 m.
    for (const WheelModel& wheel : model.wheels) {
        const WheelPlace& place = wheel.place;
        AddSolid(root, Bounds::Around(place.centre, {place.width, 2 * place.radius, 2 * place.radius}),
                 vehicle_layers::Trailer);
    }

    // The main door is built first because the inner doors refer to it. The model must have at
    // least this one.
    IOpenClose& mainDoor = AddDoor(model.doors.front());
    trailer.openings = {mainDoor};
    for (const TrailerDoor& leaf : std::span(model.doors).subspan(1)) {
        IOpenClose& inner = AddDoor(leaf);
        // The two rules lock each other: an inner door needs the main door open (1), and the main
        // door needs each inner door shut (0), so it cannot close on a leaf that stands out.
        inner.requirements = {{mainDoor, 1, "OPEN_MAIN_DOOR_FIRST"}};
        mainDoor.requirements.push_back({inner, 0, "CLOSE_INNER_DOORS_FIRST"});
        trailer.openings.push_back(inner);
    }
    return trailer;
}

Trailer BuildCurtainTrailer(Object& root) {
    Trailer trailer{BuildCurtainTrailerModel(root)};
    const TrailerModel& model = trailer.model;
    trailer.vehicle = SetUpVehicle(root, {.kind = VehicleKind::Trailer,
                                          .mass = 6000,
                                          .centerOfMass = {0, 1.1f, -1},
                                          .axles = AxlesOf(model.wheels),
                                          .boxes = model.solids,
                                          .tag = std::string(vehicle_layers::TrailerTag),
                                          .layer = vehicle_layers::Trailer,
                                          .couplingPoint = model.kingpin,
                                          .stand = model.legsSolid});
    FitWheels(*trailer.vehicle, model.wheels);
    // Picks out the deck by relying on it being the first of the model's solids, and on no other
    // box having been added to the root before it.
    root.Get<BoxCollider>()->friction = ForkFriction;  // the deck holds its load
    // Must follow SetUpVehicle, so that there is a "Stand" to find. Hiding that object then hides
    // the legs too.
    model.legs->SetParent(root.Find("Stand"));
    for (const TrailerCurtain& curtain : model.curtains) trailer.openings.push_back(AddCurtain(curtain));
    return trailer;
}

HangarDoor& BuildHangarDoor(Object& root) {
    constexpr Vec3 TrackStart{-8, 0, -0.85f};
    Object& track = root.AddChild("Track", TrackStart);
    // Turns the track's z to the root's x, so the unfolded door reaches from x -8 to 9.6.
    track.transform().SetLocalEuler({0, 90, 0});

    auto& door = root.Add<HangarDoor>();
    door.states = TwoStates("OPEN_DOOR", "CLOSE_DOOR", "shutter");
    // One loop shifts the door by one panel, 0.8 m in 0.2 s, so this has to change along with the
    // panel's width.
    door.zMovementPerLoop = PanelWidth;
    door.yRotationPerLoop = 33;
    door.timePerLoop = 0.2f;

    // Each panel hangs on the edge of the one behind it, and the leading one folds first.
    Object* carrier = &track.AddChild("Slide");
    // Taken before the loop, which moves carrier on from the slide to the newest panel.
    door.mainParent = carrier->transform();
    const MeshPtr mesh = kit::CachedMesh("hangar/doorPanel", DoorPanel);
    // The panels form a chain of parents, so turning one carries all those ahead of it. The first
    // lies at the slide's origin, the others one width further on than their parent. Inserting at
    // the front reverses the order: panel 21, the leading one, ends up as segment 0.
    for (int i = 0; i < DoorPanels; ++i) {
        const Vec3 hinge = Vec3::Forward * (i == 0 ? 0 : PanelWidth);
        carrier = &kit::Solid(*carrier, "Panel", mesh, kit::materials::Satin(), hinge).object();
        // The bounds include the full-width band, so neighbouring colliders meet although the
        // sheets leave a gap.
        AddSolid(*carrier, mesh->LocalBounds(), BuildingLayer);
        door.childSegments.insert(door.childSegments.begin(), carrier->transform());
    }
    return door;
}

}  // namespace content
