#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Time.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderRegistry.h"

namespace engine::render {
namespace {
std::uint32_t NextSeed() {
    static std::uint32_t counter = 12345u;
    counter = counter * 1664525u + 1013904223u;
    return counter | 1u;
}
}  // namespace

void ParticleSystem::Awake() {
    random_.seed(NextSeed());
}

void ParticleSystem::Start() {
    // At Start rather than Awake, so whoever added the system has set it up by then.
    if (playOnAwake) Play();
}

void ParticleSystem::OnEnable() {
    RenderRegistry::Add(RenderRegistry::Current().particleSystems, this);
}

void ParticleSystem::OnDisable() {
    RenderRegistry::Remove(RenderRegistry::Current().particleSystems, this);
}

void ParticleSystem::Play() {
    if (playing_ && !cycleDone_) return;
    playing_ = true;
    cycleDone_ = false;
    cycleTime_ = 0.0f;
    emitDebt_ = 0.0f;
    // Bursts at the very start of a cycle fire as it starts, not a frame later.
    for (const ParticleBurst& burst : bursts) {
        if (burst.time <= 0.0f) Emit(burst.count);
    }
}

void ParticleSystem::Stop() {
    playing_ = false;
    cycleDone_ = false;
}

void ParticleSystem::Clear() {
    particles_.clear();
}

bool ParticleSystem::isEmitting() const {
    return playing_ && !cycleDone_ && emissionEnabled;
}

int ParticleSystem::capacity() const {
    const float share =
        static_cast<float>(maxParticles) * QualitySettings::profile().particleFraction;
    return std::max(1, static_cast<int>(std::lround(share)));
}

void ParticleSystem::Emit(int count) {
    const int room = capacity() - particleCount();
    if (particles_.capacity() < static_cast<size_t>(maxParticles))
        particles_.reserve(static_cast<size_t>(maxParticles));
    for (int i = 0; i < std::min(count, room); ++i) Spawn();
}

float ParticleSystem::RandomRange(float lo, float hi) {
    std::uniform_real_distribution<float> dist(0.0f, 1.0f);
    return lo + (hi - lo) * dist(random_);
}

void ParticleSystem::Spawn() {
    const Transform& t = transform();
    // A direction inside the cone: an angle off +z, then a turn about it.
    const float off = RandomRange(0.0f, coneAngle) * math::kDegToRad;
    const float turn = RandomRange(0.0f, 2.0f * std::numbers::pi_v<float>);
    const glm::vec3 local(std::sin(off) * std::cos(turn), std::sin(off) * std::sin(turn),
                          std::cos(off));
    const glm::vec3 direction = t.TransformDirection(local);
    glm::vec3 start = t.position();
    if (shapeRadius > 0.0f) {
        const glm::vec3 jitter(RandomRange(-1, 1), RandomRange(-1, 1), RandomRange(-1, 1));
        start += jitter * shapeRadius;
    }
    Particle p;
    p.position = start;
    p.velocity = direction * RandomRange(startSpeedMin, startSpeedMax);
    p.age = 0.0f;
    p.lifetime = std::max(RandomRange(startLifetimeMin, startLifetimeMax), 0.001f);
    p.size = RandomRange(startSizeMin, startSizeMax);
    particles_.push_back(p);
}

void ParticleSystem::Update() {
    const float dt = Time::deltaTime();
    if (dt <= 0.0f) return;
    Simulate(dt);
    if (!playing_ || cycleDone_) {
        if (cycleDone_ && particles_.empty()) playing_ = false;
        return;
    }
    const float before = cycleTime_;
    cycleTime_ += dt;
    if (emissionEnabled) {
        for (const ParticleBurst& burst : bursts) {
            if (burst.time > before && burst.time <= cycleTime_) Emit(burst.count);
        }
        emitDebt_ += rateOverTime * dt;
        const int whole = static_cast<int>(emitDebt_);
        emitDebt_ -= static_cast<float>(whole);
        Emit(whole);
    }
    if (cycleTime_ >= duration) {
        if (looping) {
            cycleTime_ = std::fmod(cycleTime_, std::max(duration, 0.001f));
            for (const ParticleBurst& burst : bursts) {
                if (burst.time <= cycleTime_ && emissionEnabled) Emit(burst.count);
            }
        } else {
            cycleDone_ = true;
        }
    }
}

void ParticleSystem::Simulate(float dt) {
    const float keep = std::max(0.0f, 1.0f - drag * dt);
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        p.velocity = (p.velocity + gravity * dt) * keep;
        p.position += p.velocity * dt;
        ++i;
    }
}

glm::vec4 ParticleSystem::ColorOf(const Particle& particle) const {
    return glm::mix(startColor, endColor, particle.age / particle.lifetime);
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    return particle.size * math::ULerp(1.0f, endSizeScale, particle.age / particle.lifetime);
}

}  // namespace engine::render
