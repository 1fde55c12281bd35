// Sounds placed in the world: fall-off with distance and the doppler shift of motion.

#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/core/Transform.h"
#include "tests/engine/audio/AudioFixture.h"
#include "tests/engine/audio/SignalProbe.h"

namespace engine::test {
namespace {

class AudioSpatialTest : public AudioFixture {
  protected:
    AudioSpatialTest() { GameObject::Create("Camera")->AddComponent<AudioListener>(); }

    AudioSource* MakePlacedSource(std::shared_ptr<AudioClip> clip, glm::vec3 at, float blend) {
        AudioSource* source = MakeSource(std::move(clip), true);
        source->spatialBlend = blend;
        source->minDistance = 1.0f;
        source->maxDistance = 500.0f;
        source->transform().SetPosition(at);
        return source;
    }
};

struct FallOffCase {
    float distance;
    float spatialBlend;
    float gain;
};
class AudioFallOff : public AudioSpatialTest, public testing::WithParamInterface<FallOffCase> {};

TEST_P(AudioFallOff, PlacedSoundsFadeAsMinOverDistance) {
    const FallOffCase c = GetParam();
    AudioSource* source = MakePlacedSource(LevelClip(1.0), {0, 0, c.distance}, c.spatialBlend);
    source->volume = 0.8f;
    source->Play();
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_NEAR(Listen(0.01).back(), 0.8f * c.gain, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Distances, AudioFallOff,
                         testing::Values(FallOffCase{0.5f, 1.0f, 1.0f},              // within min
                                         FallOffCase{1.0f, 1.0f, 1.0f},              // at min
                                         FallOffCase{10.0f, 1.0f, 0.1f},             // 1/10
                                         FallOffCase{2000.0f, 1.0f, 1.0f / 500.0f},  // past max
                                         FallOffCase{10.0f, 0.0f, 1.0f},     // flat: no fall-off
                                         FallOffCase{10.0f, 0.5f, 0.55f}));  // half and half

struct DopplerCase {
    const char* name;
    float speed;  ///< m/s towards the listener
    float dopplerLevel;
    double heardHz;
};
class AudioDoppler : public AudioSpatialTest, public testing::WithParamInterface<DopplerCase> {};

TEST_P(AudioDoppler, MotionBendsThePitch) {
    const DopplerCase c = GetParam();
    AudioSource* source = MakePlacedSource(SineClip(441.0f, 100.0 / NullAudioBackend::kSampleRate),
                                           {0, 0, 100}, 1.0f);
    source->dopplerLevel = c.dopplerLevel;
    source->Play();
    for (int frame = 0; frame < 5; ++frame) {
        const glm::vec3 at = source->transform().position();
        source->transform().SetPosition(at - glm::vec3(0, 0, c.speed / 60.0f));
        engine.RunFrame(1.0f / 60.0f);
    }
    EXPECT_NEAR(ZeroCrossingFrequency(Listen(0.05), NullAudioBackend::kSampleRate), c.heardHz, 1.0)
        << c.name;
}

constexpr double kSound = 343.3;
INSTANTIATE_TEST_SUITE_P(
    Motions, AudioDoppler,
    testing::Values(DopplerCase{"still", 0.0f, 1.0f, 441.0},
                    DopplerCase{"closing", 34.33f, 1.0f, 441.0 * kSound / (kSound - 34.33)},
                    DopplerCase{"leaving", -34.33f, 1.0f, 441.0 * kSound / (kSound + 34.33)},
                    DopplerCase{"doubled", 34.33f, 2.0f, 441.0 * kSound / (kSound - 68.66)},
                    DopplerCase{"no doppler", 34.33f, 0.0f, 441.0},
                    DopplerCase{"a jump, not a motion", 300.0f, 1.0f, 441.0}));

TEST_F(AudioSpatialTest, AMovingListenerHearsTheShiftToo) {
    AudioSource* source = MakePlacedSource(SineClip(441.0f, 100.0 / NullAudioBackend::kSampleRate),
                                           {0, 0, 100}, 1.0f);
    source->Play();
    Transform& ears = audio.listener()->transform();
    for (int frame = 0; frame < 5; ++frame) {
        ears.SetPosition(ears.position() + glm::vec3(0, 0, 34.33f / 60.0f));
        engine.RunFrame(1.0f / 60.0f);
    }
    EXPECT_NEAR(ZeroCrossingFrequency(Listen(0.05), NullAudioBackend::kSampleRate),
                441.0 * (kSound + 34.33) / kSound, 1.0);
}

}  // namespace
}  // namespace engine::test
