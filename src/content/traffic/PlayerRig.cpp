/*
 * Gives a vehicle the trigger volumes through which traffic and street lights notice it, and
 * switches them with the vehicle's role. AddPlayerRig builds the volumes under one inactive child,
 * and RigSwitch turns that child on while the traffic manager names this player as the managing
 * one. The same switch enters the player in the manager's list or takes it out.
 */
#include "content/traffic/PlayerRig.h"

#include "content/traffic/TrafficLayers.h"
#include "engine/core/Lists.h"
#include "game/traffic-system/Scripts/PlayerInTraffic.h"
#include "game/traffic-system/Scripts/TrafficManager.h"
#include "game/traffic-system/Scripts/TrafficSensor.h"

using namespace engine;
using namespace Dorvu;

namespace content {
namespace {

using namespace traffic_layers;

constexpr float CloseLightsRadius = 45, FarLightsRadius = 140;  // m
constexpr Vec3 FrontVolume{3, 3, 1}, AlertVolume{14, 4, 60};    // m; the first is stretched by its sensor

// Keeps a vehicle that stands about from drawing a share of the traffic to itself.
class RigSwitch : public Component {
public:
    static constexpr int ExecutionOrder = -1;

    Ref<PlayerInTraffic> player;
    Ref<Object> rig;

    // Applied without a comparison, because the rig already starts off: OnUpdate would see no
    // change for a vehicle that is not managing, and would never take it off the players' list.
    void OnStart() override { Apply(IsManaging()); }
    void OnUpdate() override {
        // The rig's own active flag serves as the memory of the last state, so Apply runs only on
        // a change.
        if (IsManaging() != rig->IsActiveSelf()) Apply(IsManaging());
    }

private:
    bool IsManaging() const {
        const auto& manager = TrafficManager::Instance();
        // Without a manager this is false, which keeps the rig off.
        return manager && manager->managingPlayer == player;
    }
    void Apply(bool managing) {
        rig->SetActive(managing);
        if (const auto& manager = TrafficManager::Instance()) {
            managing ? AddOnce(manager->players, player) : RemoveFirst(manager->players, player);
        }
    }
};

void AddSensor(Collider& volume, PlayerInTraffic& player, SensorTypes type) {
    MakeSensor(volume, Sensors, {Vehicles, Player});
    auto& sensor = volume.object().Add<TrafficSensor>();
    sensor.vehicleController = player;
    sensor.sensorType = type;
}

}  // namespace

void AddPlayerRig(Object& vehicle) {
    auto& player = vehicle.GetOrAdd<PlayerInTraffic>();
    Object& rig = vehicle.AddChild("Traffic Rig");
    rig.SetActive(false);

    AddSensor(rig.AddChild("Traffic Sensor").Add<SphereTrigger>(), player, SensorTypes::TrafficSensor);
    for (const char* level : {"LOD 0", "LOD 1", "LOD 2"}) {
        AddSensor(rig.AddChild(level).Add<SphereTrigger>(), player, SensorTypes::LodSensor);
    }
    Object& front = rig.AddChild("Front Sensor", Vec3::Up);
    front.transform().SetLocalScale(FrontVolume);
    // The unit box is centred half a unit ahead, so its rear face lies at the parent's origin.
    // Scaling the parent along z therefore lengthens it forwards only.
    AddSensor(front.AddChild("Volume").Add<BoxTrigger>(Vec3::One, Vec3::Forward / 2), player, SensorTypes::FrontSensor);
    // Centred at half its length, the box reaches from the vehicle's origin to 60 m ahead, and 7 m
    // to either side.
    AddSensor(rig.AddChild("Alert Sensor").Add<BoxTrigger>(AlertVolume, Vec3{0, 1, AlertVolume.z / 2}), player,
              SensorTypes::AlertSensor);
    MakeSensor(rig.AddChild("ActivateTriggers").Add<SphereTrigger>(CloseLightsRadius), Sensors, {StreetLights});
    MakeSensor(rig.AddChild("ActivateTriggersLong").Add<SphereTrigger>(FarLightsRadius), Sensors, {StreetLights});

    // The switch sits on the vehicle and not on the rig, since it has to go on updating while the
    // rig is inactive.
    auto& rigSwitch = vehicle.Add<RigSwitch>();
    rigSwitch.player = player;
    rigSwitch.rig = rig;
}

}  // namespace content
