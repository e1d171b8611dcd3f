// The engine's and the vehicle package's classes that the car's headers only point at.
#pragma once

namespace engine {
class AudioClip;
class AudioSource;
class BoxCollider;
class Camera;
class CharacterController;
class Light;
class Material;
class ParticleSystem;
class Renderer;
class Rigidbody;
class SkinnedMeshRenderer;
class Texture;
struct AudioMixerGroup;
}  // namespace engine

namespace vehicle_physics {
class VehicleController;
class Wheel;
}  // namespace vehicle_physics
