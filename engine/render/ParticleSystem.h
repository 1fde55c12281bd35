#pragma once
// Camera-facing particles simulated on the CPU in world space: smoke, sparks, dust and
// splashes. Particles leave from the object's position in a cone around its +z, fly with
// gravity and drag, and blend from the start colour and size to the end ones over their
// life. The quality level caps how many can be alive at once.
// Particles draw their randomness from a source of their own, so the ride's random
// sequence (seeded for replays) does not depend on what is on screen or the quality level.

#include <cstdint>
#include <random>
#include <span>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace engine::render {

enum class ParticleBlend { Alpha, Additive };

struct Particle {
    glm::vec3 position;  ///< world
    glm::vec3 velocity;  ///< world, metres per second
    float age;           ///< seconds
    float lifetime;      ///< seconds
    float size;          ///< start diameter, metres
};

struct ParticleBurst {
    float time;  ///< seconds into each cycle
    int count;
};

/// How a particle system emits and how its particles look: a value, so that an effect is a
/// named preset (`const ParticleSettings kDust{.startLifetimeMin = 0.5f, ...}`) applied when
/// the effect is made.
struct ParticleSettings {
    float duration = 1.0f;  ///< seconds of one emission cycle
    bool looping = true;
    bool playOnAwake = true;  ///< starts playing before its first frame
    float startLifetimeMin = 1.0f, startLifetimeMax = 1.0f;  ///< seconds
    float startSpeedMin = 1.0f, startSpeedMax = 1.0f;        ///< metres per second
    float startSizeMin = 0.2f, startSizeMax = 0.2f;          ///< metres
    glm::vec4 startColor{1.0f};
    glm::vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};
    float endSizeScale = 1.0f;  ///< size at the end of life over the start size
    glm::vec3 gravity{0.0f};    ///< metres per second squared
    float drag = 0.0f;          ///< fraction of the speed lost per second
    float coneAngle = 25.0f;    ///< degrees from +z
    float shapeRadius = 0.0f;   ///< metres around the position that particles start in
    int maxParticles = 200;     ///< before the quality level's share
    ParticleBlend blend = ParticleBlend::Alpha;

    bool emissionEnabled = true;  ///< off: no new particles, the living ones fly on
    float rateOverTime = 10.0f;   ///< particles per second while playing
    std::vector<ParticleBurst> bursts{};
};

class ParticleSystem : public Component, public ParticleSettings {
  public:
    /// Takes every setting of a preset; call it before the first frame.
    void ApplySettings(const ParticleSettings& settings) {
        static_cast<ParticleSettings&>(*this) = settings;
    }

    /// Starts (or resumes) emitting; a stopped cycle starts from its beginning.
    void Play();
    /// Stops emitting; the particles already out live to the end of their life.
    void Stop();
    /// Removes every particle at once.
    void Clear();
    /// Emits count particles now, whether playing or not.
    void Emit(int count);

    /// Playing: emitting, or a finished single cycle still has particles alive.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const;
    int particleCount() const { return static_cast<int>(particles_.size()); }
    /// How many may live at once at the current quality level (at least 1).
    int capacity() const;
    std::span<const Particle> particles() const { return particles_; }
    /// Colour and diameter of a particle at its age.
    glm::vec4 ColorOf(const Particle& particle) const;
    float SizeOf(const Particle& particle) const;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void Simulate(float dt);
    void Spawn();
    float RandomRange(float lo, float hi);

    std::vector<Particle> particles_;
    std::minstd_rand random_;
    float cycleTime_ = 0.0f;
    float emitDebt_ = 0.0f;
    bool playing_ = false;
    bool cycleDone_ = false;
};

}  // namespace engine::render
