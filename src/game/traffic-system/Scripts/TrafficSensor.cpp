/*
 * Turns trigger and collision events into the lists and calls by which vehicles and players know
 * of each other. A sensor belongs to a player when vehicleController is set and otherwise to
 * trafficVehicleAI, and its sensorType picks the reaction. Sense gathers what was met into one
 * Sighting and hands it to the branch for the owner, with entering and leaving taking the same
 * path so that each can undo the other. Crash sensors stay out of this and act on collisions
 * instead. Tags, layers and sizes come from the TrafficManager, which must exist before a sensor
 * is created for it to be set up.
 */
#include "game/traffic-system/Scripts/TrafficSensor.h"

#include "engine/core/Lists.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/traffic-system/Scripts/PlayerInTraffic.h"
#include "game/traffic-system/Scripts/TrafficAudioController.h"
#include "game/traffic-system/Scripts/TrafficManager.h"
#include "game/traffic-system/Scripts/TrafficVehicleAI.h"
#include "game/traffic-system/Scripts/TrafficVehicleAIReferencer.h"

using namespace engine;

namespace Dorvu {
namespace {

constexpr float OncomingAbove = 90;  // degrees

// Whether that changed the list.
template <class T>
bool SetListed(std::vector<Ref<T>>& list, T& item, bool listed) {
    // Adding is done once, so repeated entries leave a single item that one exit removes.
    return listed ? AddOnce(list, &item) : RemoveFirst(list, &item);
}

}  // namespace

void TrafficSensor::OnCreate() {
    const auto& manager = TrafficManager::Instance();
    if (!manager) return;
    triggerCollider = Get<Collider>();
    const TrafficTagsLayersClass& layers = manager->tagsAndLayers;
    object().SetLayer(Get<Rigidbody>() ? layers.trafficVehiclesLayer : layers.trafficSensorsLayer);
    // The side is read from the object's name, and a name that does not begin with "Right" counts
    // as left, so renaming the object can swap the sides.
    if (sensorType == SensorTypes::SideSensor) rightSideSensor = object().Name().starts_with("Right");
    if (vehicleController) FitToPlayer();
}

// Sizes the sensors from the manager's settings, so the shapes set on the object itself are
// overwritten here.
void TrafficSensor::FitToPlayer() {
    const TrafficManager& manager = *TrafficManager::Instance();
    const auto lodDistance = [&](int level) {
        return static_cast<float>(manager.vehicleSensors.vehicleLODDistances.at(level));
    };
    if (sensorType == SensorTypes::TrafficSensor) {
        vehicleController->trafficSensor = this;
        // Offset and radius are the same settings FreePlaces uses for its ring, so the area that
        // detects vehicles follows the one where they are placed.
        transform().SetLocalPosition(Vec3::Forward * manager.trafficSpawning.spawnAreaOffset);
        Get<SphereCollider>()->SetRadius(manager.trafficSpawning.spawnArea);
    } else if (sensorType == SensorTypes::LodSensor) {
        // Names other than the first two fall to level 2. The number picks both the radius here
        // and the vehicle's lodData entry in SenseForPlayer.
        lodNumber = object().Name() == "LOD 0" ? 0 : object().Name() == "LOD 1" ? 1 : 2;
        vehicleController->lodSensors.emplace_back(this);
        Get<SphereCollider>()->SetRadius(lodDistance(lodNumber));
    } else if (sensorType == SensorTypes::FrontSensor) {
        Transform& holder = object().Parent()->transform();
        // Only the holder's length is changed, which stretches the sensor to the distance of level
        // 0 and keeps its width and height.
        holder.SetLocalScale({holder.LocalScale().x, holder.LocalScale().y, lodDistance(0)});
    }
}

void TrafficSensor::Sense(Collider& other, bool entered) {
    const auto& manager = TrafficManager::Instance();
    if (!manager || sensorType == SensorTypes::CrashSensor) return;
    const TrafficTagsLayersClass& tags = manager->tagsAndLayers;
    const Sighting sighting{other, TrafficVehicleAIReferencer::VehicleOf(other.object(), tags.trafficVehicleTag),
                            tags.IsAnyPlayer(other.object()), entered};
    if (!vehicleController) {
        // Static vehicles do not react to what their sensors meet, though the sensors of others
        // still find them.
        if (trafficVehicleAI && !trafficVehicleAI->aiConfig.isStatic) SenseForVehicle(sighting);
    } else if (sighting.vehicle) {
        SenseForPlayer(sighting);
    } else if (sighting.isPlayer && sensorType == SensorTypes::TrafficSensor) {
        SenseOtherPlayer(sighting);
    }
}

void TrafficSensor::SenseForPlayer(const Sighting& sighting) {
    PlayerInTraffic& player = *vehicleController;
    TrafficVehicleAI& vehicle = *sighting.vehicle;
    switch (sensorType) {
        case SensorTypes::LodSensor:
            SetListed(vehicle.lodData.at(lodNumber).detectedPlayers, player.object(), sighting.entered);
            // Must follow the change of the list, so that the level is worked out from the players
            // now in range.
            vehicle.UpdateLOD();
            break;
        case SensorTypes::TrafficSensor:
            SetListed(vehicle.aiState.detectedPlayers, player.object(), sighting.entered);
            break;
        case SensorTypes::FrontSensor:
            SetListed(player.trafficVehiclesInFront, vehicle, sighting.entered);
            // The two lists mirror each other, so a change to one has to be made in the other as
            // well.
            SetListed(vehicle.aiState.detectedByPlayers, player.object(), sighting.entered);
            break;
        case SensorTypes::AlertSensor:
            if (!sighting.entered) {
                // Cleared only if the leaving vehicle is the current responder, or an older one
                // driving off would erase a newer one.
                if (player.availableResponderForAlert == &vehicle) player.availableResponderForAlert = nullptr;
            } else if (Angle(player.transform().Rotation(), vehicle.transform().Rotation()) > OncomingAbove) {
                // A vehicle facing 180 degrees away from the player qualifies, one that differs by
                // 20 degrees does not. The latest to enter replaces the one before.
                player.availableResponderForAlert = vehicle;
            }
            break;
        default: break;
    }
}

void TrafficSensor::SenseOtherPlayer(const Sighting& sighting) {
    const auto other = sighting.collider.Get<PlayerInTraffic>();
    if (!other) return;
    SetListed(vehicleController->detectedPlayers, *other, sighting.entered);
    // Both players are updated from one event. If the other's sensor reports the same meeting,
    // AddOnce keeps the lists free of doubles.
    SetListed(other->detectedPlayers, *vehicleController, sighting.entered);
}

void TrafficSensor::SenseForVehicle(const Sighting& sighting) {
    Collider& other = sighting.collider;
    if (sensorType == SensorTypes::FrontSensor) {
        const TrafficTagsLayersClass& tags = TrafficManager::Instance()->tagsAndLayers;
        // The same filter holds for entering and leaving, so what was ignored by Stop is not
        // passed to Move either.
        if (!sighting.isPlayer && !other.HasTag(tags.trafficObstructionTag) && !other.HasTag(tags.trafficVehicleTag)) {
            return;
        }
        if (sighting.entered) {
            trafficVehicleAI->Stop(other, sighting.vehicle);
        } else {
            trafficVehicleAI->Move(other, sighting.vehicle);
        }
    } else if (sensorType == SensorTypes::SideSensor) {
        SenseBeside(sighting);
    } else if (sensorType == SensorTypes::AudioSensor && sighting.entered && sighting.isPlayer) {
        const auto player = other.Get<PlayerInTraffic>();
        const auto& audio = trafficVehicleAI->aiAudio.audioController;
        if (player && audio) audio->PlayPassByAudio(*player);
    }
}

void TrafficSensor::SenseBeside(const Sighting& sighting) {
    AIState& state = trafficVehicleAI->aiState;
    ObjectList& seen = rightSideSensor ? state.detectedVehiclesRightSide : state.detectedVehiclesLeftSide;
    if (sighting.isPlayer) SetListed(seen, sighting.collider.object(), sighting.entered);
    const Ref<TrafficVehicleAI>& other = sighting.vehicle;
    // The vehicle itself and its trailer are refused only on entry. Exits always go through, so a
    // trailer listed before it was coupled can still be taken off.
    if (!other || (sighting.entered && (other == trafficVehicleAI || other == trafficVehicleAI->trailer))) return;

    SetListed(seen, other->object(), sighting.entered);
    AIState& otherState = other->aiState;
    // The side is that of the sensor, not the side on which the other vehicle would see this one.
    SetListed(rightSideSensor ? otherState.detectedByVehiclesRightSide : otherState.detectedByVehiclesLeftSide,
              trafficVehicleAI->object(), sighting.entered);
}

void TrafficSensor::OnCollisionEnter(const Collision& collision) {
    if (sensorType != SensorTypes::CrashSensor || !trafficVehicleAI) return;
    TrafficVehicleAI& vehicle = *trafficVehicleAI;
    // The crashed check lets only the first collision count, as long as that state lasts. Trailers
    // do not report crashes of their own.
    if (vehicle.aiConfig.isStatic || vehicle.aiConfig.isTrailer || vehicle.aiState.crashed) return;
    const TrafficTagsLayersClass& tags = TrafficManager::Instance()->tagsAndLayers;
    const auto other = TrafficVehicleAIReferencer::VehicleOf(collision.object(), tags.trafficVehicleTag);
    // Only players and other traffic vehicles count, so touching the ground, the vehicle itself or
    // its own trailer is no crash.
    if (tags.IsAnyPlayer(collision.object()) || (other && other != &vehicle && other != vehicle.trailer)) {
        vehicle.Crashed(collision);
    }
}

}  // namespace Dorvu
