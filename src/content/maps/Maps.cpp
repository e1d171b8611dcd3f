/*
 * Puts a built map into a scene with its sun and environment, registers the minimap pictures, and
 * turns paths and rectangles into the routes and places of map data. Minimaps are registered as
 * functions, so data and drawing are not called until such a picture is made.
 */
#include "content/maps/LightProbeSet.h"
#include "content/maps/MapParts.h"
#include "engine/storage/Resources.h"

using namespace engine;
using namespace kit;

namespace content {
namespace {

void RegisterMinimap(std::string key, const MapData& (*data)(), void (*draw)(MapPicture&)) {
    Resources::Register<Texture>(std::move(key), [=] { return MapPicture::Of(data().bounds, draw); });
}

}  // namespace

void RegisterMaps() {
    RegisterMinimap("minimaps/drift", DriftTrackData, DrawDriftTrack);
    RegisterMinimap("minimaps/racing", RacingTrackData, DrawRacingTrack);
    RegisterMinimap("minimaps/hangar", HangarData, DrawHangar);
    RegisterMinimap("minimaps/city", CityData, DrawCity);
    RegisterCityTemplates();
}

Light& AddMap(Scene& scene, std::string name, const Scenery& scenery, const Atmosphere& atmosphere) {
    // The name is needed again below for the path of the baked probes, so it is not moved from
    // here; "Hangar" leads to "probes/Hangar".
    scenery.BuildInto(scene.Add(name));
    Object& sun = scene.Add("Sun");
    sun.transform().SetEuler(Light::GoldenHourEuler);
    auto& environment = sun.Add<Environment>();
    environment.atmosphere = atmosphere;
    if (const auto* baked = Assets::Load<LightProbeSet>(LightProbeSet::PathOf(name))) {
        environment.probes.assign(baked->probes.begin(), baked->probes.end());
    }
    return sun.Add<Light>();
}

Atmosphere Outdoors() {
    return {.horizon = Color::Hex(0xD6C2B8), .fogStart = 130, .fogEnd = 1000};
}

MapRoute RouteAlong(std::string name, const Path& path, float width) {
    constexpr float Spacing = 4;
    MapRoute route{std::move(name), Resampled(path, Spacing), Distance(path.front(), path.back()) < 1, width};
    // On a closed path the last point repeats the first, and keeping it would give the loop a
    // segment of almost no length.
    if (route.loop) route.points.pop_back();
    return route;
}

MapPlace AreaOf(std::string name, Rect area, float height) {
    return {std::move(name), {OnGround(area.Center(), height)}, area.Size()};
}

}  // namespace content
