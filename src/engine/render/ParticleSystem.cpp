/*
 * Moves particles through the world once per late update and turns them into quads for whichever
 * eye asks. An update moves and ages the particles, drops those whose age has reached 1, and only
 * then emits, so new ones first move in the next update. Size and colour are not stored but worked
 * out from age. All views share one mesh, so what MeshFacing returns keeps its shape only until
 * the next call.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Time.h"

namespace engine {
namespace {

constexpr float FadeInShare = 0.08f;
constexpr float LightFromAbove = 0.22f;  // gives a puff its volume
// A particle fades out as the camera nears it, from this many times its size down to that many: it would hide the
// road, and filling the screen many times over is what a frame can least afford.
constexpr float FadeFromSizes = 2.6f;
constexpr float GoneAtSizes = 1.3f;

}  // namespace

ParticleSystem::ParticleSystem() {
    // One material serves all systems that are given no other, so a change made to it shows in
    // each of them.
    static const MaterialPtr blobs = Material::Create(Shader::Particle, "Particles");
    materials = {blobs};
    shadowCasting = ShadowCasting::Off;
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; i++) {
        // Drawing the cosine evenly, not the angle, spreads directions evenly over the cone. The
        // sideways part gets the matching sine, which keeps the length at 1: 0.6 along goes with
        // 0.8 across.
        const float along = random.Range(std::cos(spread * DegToRad), 1.0f);
        const Vec2 across = random.InsideUnitCircle().Normalized() * std::sqrt(Clamp01(1 - Square(along)));
        const Vec3 direction = transform().ToWorldDirection({across.x, across.y, along});
        const Vec3 position = transform().Position() + random.InsideUnitSphere() * emitterRadius;
        EmitAt(position, direction * Varied(speed));
    }
}

void ParticleSystem::EmitAt(Vec3 position, Vec3 velocity, Color tint) {
    // A full system turns the new particle away and keeps the old ones.
    if (ParticleCount() >= maxParticles || lifetime <= 0) return;
    // The rate of ageing is fixed at birth, so a later change of lifetime touches new particles
    // only. A lifetime of 2 with a variation of 0.3 gives 1.4 to 2.6 seconds.
    particles.push_back({position, velocity, tint, Varied(1), random.Range(0.0f, 2 * Pi), 1 / Varied(lifetime)});
}

void ParticleSystem::OnLateUpdate() {
    const float dt = Time::Delta();
    for (Particle& particle : particles) {
        // Dividing lets drag slow a particle but never turn it round, however long the frame: drag
        // 10 over 0.5 s divides by 6, where a factor of 1 - 5 would reverse it.
        particle.velocity = (particle.velocity + acceleration * dt) / (1 + drag * dt);
        particle.position += particle.velocity * dt;
        particle.age += particle.agePerSecond * dt;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= 1; });

    // Fractions carry over between frames. At 10 per second and 0.016 s a frame, the seventh frame
    // reaches 1.12, emits once and leaves 0.12.
    if (emissionRate > 0) emissionsOwed += emissionRate * dt;
    const int due = FloorToInt(emissionsOwed);
    emissionsOwed -= static_cast<float>(due);
    // After a very long frame the clamp bounds the work. The surplus is already subtracted, so it
    // is not made up later.
    Emit(Clamp(due, 0, maxParticles) * particlesPerEmission);
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    Clear();
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    // Growth is quick at first and then slows: at age 0.5 the size is 0.75 of the way to endSize.
    return Lerp(startSize, endSize, 1 - Square(1 - particle.age)) * particle.scale;
}

Bounds ParticleSystem::MeshBounds() {
    // Measured from the particles, because the quads date from the last call of MeshFacing.
    Bounds bounds;
    for (const Particle& particle : particles) {
        bounds.Include(Bounds::Around(particle.position, Vec3::One * SizeOf(particle)));
    }
    return bounds;
}

const Mesh* ParticleSystem::MeshFacing(const Pose& eye) {
    const Vec3 right = eye.rotation * Vec3::Right;
    const Vec3 up = eye.rotation * Vec3::Up;
    const Vec3 normal = eye.rotation * Vec3::Back;
    quads.Clear();
    for (const Particle& particle : particles) {
        const float size = SizeOf(particle);
        Color color = Lerp(startColor, endColor, particle.age) * particle.tint;
        // Opacity starts at half and is full from age 0.08 on.
        color.a *= Clamp01(0.5f + 0.5f * particle.age / FadeInShare);
        color.a *= InverseLerp(GoneAtSizes * size, FadeFromSizes * size, Distance(particle.position, eye.position));
        // Tested after rounding to a byte, so a particle too faint to show costs no quad.
        if (Rgba8::From(color).a == 0) continue;
        const auto corner = [&](Vec2 uv) {
            const Vec2 offset = uv * 2 - Vec2{1, 1};
            const Vec2 turned = offset * std::cos(particle.roll) + Vec2{-offset.y, offset.x} * std::sin(particle.roll);
            const Vec3 position = particle.position + (right * turned.x + up * turned.y) * (size * 0.5f);
            // Shading follows the turned corner, so the upper side on screen stays the bright one
            // whatever the roll.
            return Vertex{position, normal, uv, Rgba8::From(color.Shaded(1 + turned.y * LightFromAbove))};
        };
        // Clockwise as the eye sees it, which is the side a Mesh triangle faces.
        quads.AddQuad(corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0}));
    }
    return &quads;
}

}  // namespace engine
