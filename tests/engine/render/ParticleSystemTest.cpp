#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/QualitySettings.h"

namespace engine::render {
namespace {

// Smoke at 60 particles a second, each living half a second.
class ParticleSystemPlayback : public ::testing::Test {
  protected:
    ParticleSystemPlayback() {
        QualitySettings::SetQualityLevel(2);
        auto* object = GameObject::Create("Exhaust");
        smoke = object->AddComponent<ParticleSystem>();
        smoke->playOnAwake = false;
        smoke->rateOverTime = 60.0f;
        smoke->startLifetimeMin = smoke->startLifetimeMax = 0.5f;
        smoke->maxParticles = 1000;
        engine.RunFrame(1.0f / 60.0f);
    }
    ~ParticleSystemPlayback() override { QualitySettings::SetQualityLevel(2); }
    Engine engine;
    ParticleSystem* smoke;
};

TEST_F(ParticleSystemPlayback, PlayEmitsAtTheRate) {
    EXPECT_EQ(smoke->particleCount(), 0);
    smoke->Play();
    engine.RunFrames(30);
    EXPECT_TRUE(smoke->isPlaying());
    // Half a second at 60/s, every particle still alive at the end of it.
    EXPECT_NEAR(smoke->particleCount(), 30, 1);
}

TEST_F(ParticleSystemPlayback, StopLetsTheParticlesLiveOutTheirLife) {
    smoke->Play();
    engine.RunFrames(20);
    smoke->Stop();
    const int out = smoke->particleCount();
    engine.RunFrames(5);
    EXPECT_FALSE(smoke->isPlaying());
    EXPECT_GT(smoke->particleCount(), 0);
    EXPECT_LE(smoke->particleCount(), out);
    engine.RunFrames(31);
    EXPECT_EQ(smoke->particleCount(), 0);
}

TEST_F(ParticleSystemPlayback, ClearRemovesEveryParticleButKeepsPlaying) {
    smoke->Play();
    engine.RunFrames(20);
    smoke->Clear();
    EXPECT_EQ(smoke->particleCount(), 0);
    EXPECT_TRUE(smoke->isPlaying());
    engine.RunFrames(10);
    EXPECT_GT(smoke->particleCount(), 0);
}

TEST_F(ParticleSystemPlayback, EmissionOffStopsNewParticlesOnly) {
    smoke->Play();
    engine.RunFrames(10);
    smoke->emissionEnabled = false;
    const int out = smoke->particleCount();
    engine.RunFrames(10);
    EXPECT_TRUE(smoke->isPlaying());
    EXPECT_FALSE(smoke->isEmitting());
    EXPECT_LE(smoke->particleCount(), out);
}

TEST_F(ParticleSystemPlayback, BurstAtTheStartFiresWithPlay) {
    smoke->rateOverTime = 0.0f;
    smoke->bursts = {{0.0f, 25}};
    smoke->Play();
    EXPECT_EQ(smoke->particleCount(), 25);
}

TEST_F(ParticleSystemPlayback, SingleCycleEndsOnceItsParticlesAreGone) {
    smoke->looping = false;
    smoke->duration = 0.25f;
    smoke->Play();
    engine.RunFrames(20);
    EXPECT_FALSE(smoke->isEmitting());
    EXPECT_TRUE(smoke->isPlaying());
    engine.RunFrames(30);
    EXPECT_EQ(smoke->particleCount(), 0);
    EXPECT_FALSE(smoke->isPlaying());
}

TEST_F(ParticleSystemPlayback, QualityLevelCapsTheParticlesAlive) {
    smoke->maxParticles = 100;
    for (auto [level, cap] : {std::pair{0, 25}, {1, 50}, {2, 100}}) {
        QualitySettings::SetQualityLevel(level);
        smoke->Clear();
        smoke->Emit(500);
        EXPECT_EQ(smoke->particleCount(), cap) << "quality level " << level;
    }
}

TEST_F(ParticleSystemPlayback, ParticlesFadeAndGrowOverTheirLife) {
    smoke->startColor = {1, 1, 1, 1};
    smoke->endColor = {1, 1, 1, 0};
    smoke->startSizeMin = smoke->startSizeMax = 1.0f;
    smoke->endSizeScale = 3.0f;
    smoke->Emit(1);
    engine.RunFrames(15);  // a quarter second: half of its life
    ASSERT_EQ(smoke->particleCount(), 1);
    const Particle& p = smoke->particles()[0];
    EXPECT_NEAR(smoke->ColorOf(p).a, 0.5f, 0.02f);
    EXPECT_NEAR(smoke->SizeOf(p), 2.0f, 0.05f);
}

}  // namespace
}  // namespace engine::render
