/*
 * Fits a vehicle with the volumes it senses with, its sound sources, a raised text and crash
 * smoke. The four public builders don't depend on each other; each fills a root that the caller
 * hands over. All the sensor volumes pass through AddSensor, which puts them on the Sensors layer
 * and limits what they meet, and the sound sources end up in one TrafficAudioController.
 */
#include "content/traffic/TrafficExtras.h"

#include "content/kit/Materials.h"
#include "content/kit/Shapes.h"
#include "content/kit/Solid.h"
#include "content/traffic/TrafficLayers.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Text3D.h"
#include "game/traffic-system/Scripts/TrafficAudioController.h"
#include "game/traffic-system/Scripts/TrafficSensor.h"

using namespace engine;
using namespace Dorvu;

namespace content {
namespace {

using namespace traffic_layers;

constexpr float PassByRadius = 14;         // m
constexpr Vec3 SideVolume{2.2f, 1.5f, 1};  // m; its length comes from the settings
constexpr float SideVolumeShift = 1.2f;    // m further out, which puts it in the middle of the next lane

// The layer and the TrafficSensor belong to the volume's whole object, so a volume with its own
// type or its own layers to meet needs an object to itself.
void AddSensor(Collider& volume, SensorTypes type, std::initializer_list<int> meets) {
    MakeSensor(volume, Sensors, meets);
    volume.object().Add<TrafficSensor>().sensorType = type;
}

AudioSource& AddSource(Object& root, float volume, float fullWithin, float silentBeyond) {
    auto& source = root.Add<AudioSource>();
    source.volume = volume;
    source.spatialBlend = 1;
    source.minDistance = fullWithin;
    source.maxDistance = silentBeyond;
    return source;
}

std::shared_ptr<AudioClip> Clip(const std::string& name) {
    return Resources::Get<AudioClip>("sound/" + name);
}

}  // namespace

void BuildTrafficSensors(Object& root) {
    // Centred half a unit ahead, a unit cube spans z from 0 to 1, so its back face stays put
    // however far the object is stretched along z.
    const Vec3 ahead = Vec3::Forward / 2;
    Object& front = root.AddChild("Front Sensor").AddChild("Volume");
    AddSensor(front.Add<BoxTrigger>(Vec3::One, ahead), SensorTypes::FrontSensor,
              {Vehicles, Player, Sensors, Junctions});
    const MeshPtr outline = kit::CachedMesh("traffic/sensor", [&] { return kit::Box(ahead, Vec3::One); });
    kit::Solid(front, "Visual", outline, kit::materials::Glass()).object().SetActive(false);

    AddSensor(root.AddChild("Audio Sensor").Add<SphereTrigger>(PassByRadius), SensorTypes::AudioSensor, {Player});
    Object& sides = root.AddChild("Side Sensors");
    for (const float side : {-1.0f, 1.0f}) {
        Object& sensor = sides.AddChild(side < 0 ? "Left Side Sensor" : "Right Side Sensor");
        // At 1.2 m out and 2.2 m wide, the right box spans x from 0.1 to 2.3 m and the left one
        // mirrors it, which leaves a gap between them.
        AddSensor(sensor.Add<BoxTrigger>(SideVolume, Vec3::Right * (side * SideVolumeShift)), SensorTypes::SideSensor,
                  {Vehicles, Player});
    }
}

void BuildTrafficAudio(Object& root) {
    auto& audio = root.Add<TrafficAudioController>();
    // The engine starts at zero volume, so it stays silent until something raises it.
    audio.engineAudioSource = AddSource(root, 0, 4, 45);
    audio.engineAudioSource->clip = Clip("traffic_engine");
    audio.engineAudioSource->loop = true;
    audio.engineAudioSource->pitch = Random::Range(0.85f, 1.2f);
    audio.passByAudioSource = AddSource(root, 0.7f, 8, 60);
    audio.passByClips = {Clip("pass_by")};
    audio.hornAudioSource = AddSource(root, 0.8f, 12, 140);

    using enum VehicleCategory;
    audio.horns = {{Car, {Clip("horn"), Clip("horn2")}},
                   {Bus | Truck | SemiTruck, {Clip("horn_truck")}},
                   {Police | Ambulance | FireTruck, {Clip("siren")}}};
}

void BuildTrafficStats(Object& root) {
    root.transform().SetLocalPosition(Vec3::Up * 4.5f);
    root.Add<ui::Text3D>().size = 0.6f;
}

void BuildCrashSmoke(Object& root) {
    root.transform().SetLocalEuler({-90, 0, 0});
    auto& smoke = root.Add<ParticleSystem>();
    smoke.emissionRate = 9;
    smoke.lifetime = 2.4f;
    smoke.speed = 1.3f;
    smoke.emitterRadius = 0.25f;
    smoke.startSize = 0.6f;
    smoke.endSize = 2.4f;
    // About 22 puffs are alive at once: 9 a second for 2.4 s. They reach zero alpha as they grow,
    // so none vanishes abruptly.
    smoke.startColor = Color::Hex(0x3A3A3C, 0.7f);
    smoke.endColor = Color::Hex(0x8A8A8E, 0);
    smoke.acceleration = {0.3f, 0.2f, 0};
}

}  // namespace content
