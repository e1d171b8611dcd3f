// A ParticleSystem emits camera-facing quads along its object's z axis and leaves them behind in the world.
#pragma once

#include "engine/math/Random.h"
#include "engine/render/Renderer.h"

namespace engine {

// Draws soft round blobs until it is given a material.
class ParticleSystem : public Renderer {
public:
    ParticleSystem();

    float emissionRate = 10;  // per second
    int particlesPerEmission = 1;
    int maxParticles = 128;
    float lifetime = 1;       // s
    float speed = 1;          // m/s
    float spread = 15;        // degrees off the z axis; 180 is all around
    float emitterRadius = 0;  // m
    float variation = 0.3f;   // by what share lifetime, speed and size differ between particles
    float startSize = 0.3f;   // m
    float endSize = 1;        // m
    Color startColor = Color::White;
    Color endColor = Color::White.WithAlpha(0);
    Vec3 acceleration{};  // m/s², in the world
    float drag = 0;       // 1/s

    // From the object, as the emission rate does.
    void Emit(int count);
    void EmitAt(Vec3 position, Vec3 velocity, Color tint = Color::White);
    void Clear() { particles.clear(); }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    const Mesh* CurrentMesh() override { return &quads; }
    const Mesh* MeshFacing(const Pose& eye) override;
    const Mat4& MeshToWorld() const override { return WorldSpace; }

    void OnLateUpdate() override;
    void OnDisable() override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Color tint;
        float scale;
        float roll;
        float agePerSecond;
        float age = 0;  // 0..1
    };

    Bounds MeshBounds() override;
    float Varied(float value) { return value * (1 + random.Range(-variation, variation)); }
    float SizeOf(const Particle& particle) const;

    std::vector<Particle> particles;
    Mesh quads;
    // Its own, so that effects never change what the game draws by chance.
    RandomStream random{Id()};
    float emissionsOwed = 0;
};

}  // namespace engine
