// The two events that are worked with the forklift: the hangar's and the truck transfer.
#include "content/events/EventParts.h"
#include "content/maps/Maps.h"
#include "content/vehicles/CargoModel.h"
#include "content/vehicles/ClassicCar.h"
#include "content/vehicles/WorkVehicles.h"
#include "content/vehicles/body/TrailerShapes.h"
#include "engine/core/Lists.h"
#include "engine/physics/Rigidbody.h"
#include "game/missions/cargo/CargoEvent.h"
#include "game/missions/cargo/CargoManager.h"
#include "game/missions/cargo/OtoAttachTrailer.h"
#include "game/missions/cargo/TrailerCargo.h"
#include "game/missions/cargo/TruckTransfer.h"
#include "game/missions/tasks/EventRestartObj.h"
#include "game/missions/world/ParkingTrigger.h"
#include "game/vehicle/interaction/CarInteraction.h"
#include "packages/vehicle_physics/TrailerHitch.h"

using namespace engine;

namespace content {
namespace {

constexpr float CargoMass = 220;  // kg
// Where the second and third categories begin: types below 15 are electronics, 15 to 25 foods, and
// 26 upwards constructions.
constexpr int FirstFood = 15, FirstConstruction = 26;
// How far a pallet's far edge must be inside a trailer's opening for it to count, in metres: then it stands on the
// deck, all but a hand's breadth of it.
constexpr float LoadedDepth = 1;
constexpr float DepotSeenFrom = 160;  // m

// Open while either of a trailer's curtains is, so that it may be loaded from both sides.
class EitherCurtain : public BaseInteractable {
public:
    std::vector<Ref<BaseInteractable>> curtains;

    void OnUpdate() override {
        // Worked out afresh in each update, so a state set from elsewhere lasts only until the
        // next one.
        SetCurrentState(FindIf(curtains, [](const auto& curtain) { return curtain->CurrentState() > 0; }) ? 1 : 0);
    }

protected:
    // Does nothing, as the state follows from the curtains alone.
    void DoInteraction(int) override {}
};

SpritePtr CargoPicture(int type) {
    return Sprite::Find("pictures/cargo/" + std::to_string(type));
}

// Gives the load space, which is the trailer's one collider on an object of its own, less that much at its
// openings: `fromBehind` at the rear doors, or else from either side.
Object& MakeLoadable(Object& root, const Trailer& trailer, bool fromBehind) {
    // A copy, so the trailer's model keeps its full space. From the sides the space loses a metre
    // at each edge: 2.5 m of width leaves a trigger 0.5 m wide, and it must be over 2 m or the
    // edges would cross.
    Bounds space = trailer.model.loadSpace;
    if (fromBehind) {
        space.min.z += LoadedDepth;
    } else {
        space.min.x += LoadedDepth;
        space.max.x -= LoadedDepth;
    }
    // The object stands at the centre of the space, so the trigger needs no offset, only a size.
    Object& hold = root.AddChild("LoadSpace", space.Center());
    hold.Add<BoxTrigger>(space.Size()).hiddenFromQueries = true;
    hold.Add<TrailerCargo>().doors = trailer.openings;
    root.Add<EventRestartObj>().baseInteractables = trailer.openings;
    return hold;
}

void FillSector(CargoManager::Points& points, CargoManager::Prefabs& prefabs, Object& parent, const std::string& name,
                int firstType, int lastType) {
    for (const Pose& bay : HangarData().Poses(name)) points.emplace_back(AddAt(parent, name, bay).transform());
    for (int type = firstType; type <= lastType; ++type) {
        // `type` is captured by value because the template builds its cargo when it is
        // instantiated, after this loop has moved on or ended. Both ends of the range are
        // included: 15 to 24 gives ten templates.
        prefabs.push_back({type, Template("Cargo", [type](Object& root) { BuildCargo(root, type); })});
    }
}

void AddCargoManager(Object& root) {
    auto& cargo = root.Add<CargoManager>();
    FillSector(cargo.sector1, cargo.sector1Cargo, root, "Sector1", 1, 13);
    FillSector(cargo.sector2, cargo.sector2Cargo, root, "Sector2", FirstFood, 24);
    FillSector(cargo.sector3, cargo.sector3Cargo, root, "Sector3", FirstConstruction, CargoTypeCount);
    cargo.guaranteedCargos.resize(Task::MissionCount);
}

// The trailer stands facing north, with its load and the forklift to its left and the truck ahead of it.
void AddDepot(TruckTransfer& task, Vec3 middle) {
    Object& depot = task.object().AddChild("Depot");
    // Offsets are in metres from the depot's middle, with x to the east and z to the north, and
    // `yaw` turns only the object itself. Each object is raised by 2 cm.
    const auto place = [&](std::string name, Vec3 offset, float yaw = 0) -> Object& {
        return AddAt(depot, std::move(name), {middle + offset + Vec3::Up * 0.02f, Quat::Euler(0, yaw, 0)});
    };
    Object& trailerRoot = place("Trailer", {18, 0, -14});
    const Trailer trailer = BuildCurtainTrailer(trailerRoot);
    task.targetTrailer = MakeLoadable(trailerRoot, trailer, false);
    auto& curtain = trailerRoot.AddChild("Curtains", {-1.9f, 1.2f, -3.1f}).Add<EitherCurtain>();
    curtain.curtains = trailer.openings;
    // The task is given this one interactable, which stands for the curtains on both sides.
    task.curtain = curtain;

    Object& truck = place("Truck", {18, 0, -1});
    BuildTruck(truck);
    truck.GetOrAdd<OtoAttachTrailer>();
    truck.Add<EventRestartObj>();
    task.hitchWrapper = truck.Get<vehicle_physics::TrailerHitch>();
    // Inactive children are searched too, so the interaction is found even if it is switched off
    // at this point.
    task.truckInteract = truck.GetInChildren<CarInteraction>(Inactive::Include);

    Object& forklift = place("Forklift", {3, 0, -18}, 90);
    BuildForklift(forklift, Crew::Nobody);
    forklift.Add<EventRestartObj>();

    // One type from each category, in the order of the missions: electronics, foods,
    // constructions.
    constexpr int Types[Task::MissionCount] = {3, 17, 28};
    // Pointers, so that the loop fills each mission's own list. There are three here, so a larger
    // MissionCount would need more of them. The pallets stand 3.5 m apart, at z offsets of -18,
    // -14.5 and -11.
    const std::array groups{&task.mission1Cargos, &task.mission2Cargos, &task.mission3Cargos};
    for (int slot = 0; slot < Task::MissionCount; ++slot) {
        Object& cargo = place("Cargo", {9, 0, -18 + 3.5f * static_cast<float>(slot)});
        BuildCargo(cargo, Types[slot]);
        groups[slot]->emplace_back(cargo);
        task.Mission(slot).missionImage = CargoPicture(Types[slot]);
    }
    // Comes last, so that it reaches the renderers of everything placed above. An object added to
    // the depot after this keeps its own draw distance.
    for (const auto& renderer : depot.GetAllInChildren<Renderer>(Inactive::Include))
        renderer->drawDistance = DepotSeenFrom;
}

void AddDestination(TruckTransfer& task, const Pose& pose, Color color) {
    constexpr Vec2 Bay{7, 18};
    Object& destination = AddAt(task.object(), "Destination", pose);
    // Each trigger is a slab 1 m thick across the bay, 2 m narrower than it, so 5 m wide. The two
    // lie 4 m before and behind the middle, thus 8 m apart and 5 m from the bay's ends. Being 4 m
    // high and centred at a height of 2, they start at the ground.
    const auto addTrigger = [&](float along) -> ParkingTrigger& {
        Object& volume = destination.AddChild("Parking", {0, 2, along});
        volume.Add<BoxTrigger>(Vec3{Bay.x - 2, 4, 1}).hiddenFromQueries = true;
        return volume.Add<ParkingTrigger>();
    };
    task.destinationArea = destination;
    task.parkingTrigger1 = addTrigger(-4);
    task.parkingTrigger2 = addTrigger(4);

    // Hung on taskObj, so that the fence and the map icon are shown or hidden with it, while the
    // triggers above belong to the task's own object.
    Object& paint = AddAt(*task.taskObj, "Bay", pose);
    AddGlow(paint, "Fence", LightFence(RectanglePath(Bay), 2.5f, color.WithAlpha(0.8f)));
    AddMapIcon(paint, "hud/cargo", 40);
}

}  // namespace

void BuildCargo(Object& root, int type) {
    using enum Cargo::CargoCatagory;
    const CargoModel model = BuildCargoModel(root, type);
    root.SetTag(event_tags::Cargo);
    root.Add<Rigidbody>(CargoMass).interpolate = true;
    root.Add<BoxCollider>(model.load.Size(), model.load.Center()).friction = 1;
    // On an untagged child, so that a trailer counts the pallet once.
    Object& feet = root.AddChild("Feet");
    for (const Bounds& foot : model.feet) feet.Add<BoxCollider>(foot.Size(), foot.Center());
    auto& cargo = root.Add<Cargo>();
    cargo.Type = type;
    // Tested from the lowest type up, so each bound is the first type of the next category: 14 is
    // electronics, 15 foods and 26 constructions.
    cargo.cargoCatagory = type < FirstFood ? Electronics : type < FirstConstruction ? Foods : Constructions;
    root.Add<EventRestartObj>();
}

void BuildDeliveryEvent(Object& root, const EventPlan& plan, const MapData& map) {
    // South of the marker, clear of the way out.
    const Vec3 depot = map.Place("Depot").pose.position + Vec3{0, 0, -12};
    const MapRoute& route = map.Route(plan.route);
    const Color color = LookOf(plan.kind).color;
    auto& task = root.Add<TruckTransfer>();
    // Must come before the chevrons and the destination, which dereference taskObj, as nothing
    // else here sets it. The pose passed in lies 9 m west and 12 m south of the depot's middle and
    // faces east.
    ApplyPlan(task, plan, map, {depot + Vec3{-9, 0, -12}, Quat::Euler(0, 90, 0)});
    AddDepot(task, depot);
    AddChevrons(*task.taskObj, route, color);
    // The bay's middle is 12 m short of the route's end. As the bay is 18 m long, on a straight
    // road its far edge is 3 m short of that end.
    AddDestination(task, route.PoseAt(route.Length() - 12), color);
}

Task& BuildHangarEvent(Object& root, Object& gameManager, Object& exitButton) {
    const MapData& map = HangarData();
    BuildForklift(AddAt(gameManager, std::string(GameManger::ForkliftName), map.Place("Forklift").pose), Crew::Player);
    AddCargoManager(root.AddChild("Cargo Manager"));

    const Pose bay = map.Place("LoadingBay").pose;
    // Lowered by the height of its deck, so that the deck is level with the loading bay and the
    // forklift can drive straight on.
    Object& trailerRoot = AddAt(root, "Trailer", {bay.position + Vec3::Down * TrailerFrame::DeckY, bay.rotation});
    const Trailer trailer = BuildBoxTrailer(trailerRoot);
    MakeLoadable(trailerRoot, trailer, true);
    auto& helper = root.Add<TaskHelper>();
    helper.exitButton = exitButton;
    // The helper takes the doors' objects, not the interactables on them.
    for (const auto& door : trailer.openings) helper.cargoDoors.emplace_back(door->object());

    auto& task = root.AddChild("Event").Add<CargoEvent>();
    // Takes the first event planned for the hangar, so there must be at least one.
    ApplyPlan(task, EventsOf(GameManger::Map::Hangar).front(), map, map.spawn);
    // Types count from 1 and the list from 0, so the picture of type 15 is at index 14.
    for (int type = 1; type <= CargoTypeCount; ++type) task.allCargo.push_back(CargoPicture(type));
    return task;
}

}  // namespace content
