// Joining roads to roads, and trailers to their tow vehicles.
#include <algorithm>

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "game/traffic-system/Scripts/TrafficManager.h"
#include "game/traffic-system/Scripts/TrafficVehicleAI.h"
#include "game/traffic-system/Scripts/TrafficVehicleAIReferencer.h"
#include "packages/spline/Connection.h"

using namespace engine;

namespace Dorvu {
namespace {

// Each limit is applied as a minus and plus pair, so the trailer can tilt 30 degrees up or down,
// 60 in all, and swing 90 degrees to either side.
constexpr float TrailerPitchLimit = 30, TrailerYawLimit = 90;  // degrees

}  // namespace

// Each new point is compared with all known points, those added by earlier calls included, so a
// road loaded later can still join one that is already there.
void TrafficManager::AddTrafficRoadConnections(const ControlPoints& controlPoints) {
    std::erase(allSegments, nullptr);
    allSegments.insert(allSegments.end(), controlPoints.begin(), controlPoints.end());
    // Runs parallel to allSegments, so the list must not change until the loop below is done.
    std::vector<Vec3> positions;
    for (const auto& point : allSegments) positions.push_back(point->Position());

    for (const auto& point : controlPoints) {
        const Vec3 spot = point->Position();
        ControlPoints near;
        for (int i = 0; i < Count(allSegments); ++i) {
            // The point itself is in allSegments at distance 0, so with a radius above zero it
            // always lands in its own near list.
            if (DistanceSquared(positions[i], spot) < Square(trafficConfig.autoRoadConnectionRadius)) {
                near.push_back(allSegments[i]);
            }
        }

        const auto holdsNear = [&](const ControlPoints& group) {
            return std::find_first_of(group.begin(), group.end(), near.begin(), near.end()) != group.end();
        };
        const auto group = std::find_if(groupedSegments.begin(), groupedSegments.end(), holdsNear);
        if (group != groupedSegments.end()) {
            for (const auto& other : near) AddOnce(*group, other);
            // groupConnection and groupedSegments share their indices: the group at position 2
            // belongs to the connection at position 2, and both lists must grow together.
            groupConnection[group - groupedSegments.begin()]->AddControlPoints(near);
        } else if (near.size() >= 2) {
            // A point with no neighbour has only itself in near and gets no connection. Two road
            // ends within the radius give a size of 2 and start a new group.
            auto& connection = spline::Connection::GlobalManager().AddChild("Connection").Add<spline::Connection>();
            connection.AddControlPoints(near);
            groupConnection.emplace_back(connection);
            // The move comes last because it empties near, which AddControlPoints still has to
            // read.
            groupedSegments.push_back(std::move(near));
        }
    }
}

// Works only for a tow vehicle and a trailer in that order, and a trailer that already has a joint
// is refused. Both checks come before anything is changed.
void TrafficManager::CoupleTrailer(const Ref<TrafficVehicleAI>& towVehicle, const Ref<TrafficVehicleAI>& trailer) {
    if (!towVehicle || !trailer || towVehicle->aiConfig.isTrailer || !trailer->aiConfig.isTrailer) {
        Log::Error("Vehicles cannot be coupled!");
        return;
    }
    if (trailer->coupling) {
        Log::Error("Vehicles are already coupled!");
        return;
    }
    towVehicle->trailer = trailer;
    trailer->towVehicle = towVehicle;
    trailer->vehicleBody->SetIncludeLayers(tagsAndLayers.trafficTrailerIncludeLayers);
    // The trailer takes the couple point's pose before the joint is added, so the two bodies are
    // already lined up when it starts to bind them.
    trailer->transform().SetPose(towVehicle->couplePoint->WorldPose());
    FitSafeArea(*towVehicle, *trailer);

    trailer->coupling = trailer->object().Add<Joint>();
    trailer->coupling->settings = {.connectedBody = towVehicle->vehicleBody,
                                   .connectedAnchor = towVehicle->couplePoint->LocalPosition(),
                                   .autoAnchor = false,
                                   .alignAxes = true,
                                   .pitch = JointAxis::Limited(-TrailerPitchLimit, TrailerPitchLimit),
                                   .yaw = JointAxis::Limited(-TrailerYawLimit, TrailerYawLimit)};

    trailer->aiEvents.RelayTrailerEvents(towVehicle.Get(), towVehicle->aiEvents);
    if (trailer->cargoContainer) trailer->cargoContainer->SetActive(true);
}

// A volume on the tow vehicle where its trailer is, so that sensors and junctions take the two for one.
void TrafficManager::FitSafeArea(TrafficVehicleAI& towVehicle, const TrafficVehicleAI& trailer) {
    // Built once for each tow vehicle. A later coupling reuses the area and only fits its box
    // again.
    if (!towVehicle.trailerSafeArea) {
        const auto build = [&](Object& area) {
            area.SetTag(tagsAndLayers.trafficVehicleTag);
            area.SetLayer(tagsAndLayers.trafficVehiclesLayer);
            area.Add<BoxTrigger>().hiddenFromQueries = true;
            area.Add<TrafficVehicleAIReferencer>().trafficVehicleAI = towVehicle;
        };
        towVehicle.trailerSafeArea =
            Build("Trailer Safe Area", build, {towVehicle.vehicleBody->object(), towVehicle.couplePoint->WorldPose()});
    }
    BoxCollider& box = *towVehicle.trailerSafeArea->Get<BoxCollider>();
    // The area and the trailer were both given the couple point's pose, so the centre in the
    // trailer's own space can be copied without conversion.
    box.SetCenter(trailer.vehicleCollider->Center());
    box.SetSize(trailer.vehicleCollider->Size());
    box.SetEnabled(true);
}

}  // namespace Dorvu
