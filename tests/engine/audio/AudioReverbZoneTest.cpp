#include "engine/audio/AudioReverbZone.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/core/Transform.h"
#include "tests/engine/audio/AudioFixture.h"

namespace engine::test {
namespace {

class AudioReverbZoneTest : public AudioFixture {
  protected:
    AudioReverbZoneTest() { ears = GameObject::Create("Camera")->AddComponent<AudioListener>(); }
    AudioReverbZone* MakeZone(glm::vec3 at, ReverbPreset preset) {
        GameObject* object = GameObject::Create("Tunnel");
        object->transform().SetPosition(at);
        auto* zone = object->AddComponent<AudioReverbZone>();
        zone->minDistance = 10.0f;
        zone->maxDistance = 15.0f;
        zone->reverbPreset = preset;
        return zone;
    }
    void ListenAt(glm::vec3 at) {
        ears->transform().SetPosition(at);
        engine.RunFrame(1.0f / 60.0f);
    }
    AudioListener* ears;
};

struct ZoneCase {
    float distance;
    bool inside;
    float mix;
};
class ReverbByDistance : public AudioReverbZoneTest,
                         public testing::WithParamInterface<ZoneCase> {};

TEST_P(ReverbByDistance, HeardFullyWithinMinAndFadingToMax) {
    const ZoneCase c = GetParam();
    AudioReverbZone* zone = MakeZone({100, 0, 0}, ReverbPreset::Tunnel);
    ListenAt({100, 0, c.distance});
    EXPECT_EQ(zone->isListenerInside(), c.inside);
    EXPECT_NEAR(audio.reverbMix(), c.mix, 1e-5f);
    EXPECT_NEAR(output.reverbMix(), c.mix, 1e-5f);
    EXPECT_EQ(audio.activeReverbZone(), c.mix > 0.0f ? zone : nullptr);
    EXPECT_EQ(output.reverbPreset(), c.mix > 0.0f ? ReverbPreset::Tunnel : ReverbPreset::Off);
}

INSTANTIATE_TEST_SUITE_P(Distances, ReverbByDistance,
                         testing::Values(ZoneCase{5.0f, true, 1.0f}, ZoneCase{12.5f, true, 0.5f},
                                         ZoneCase{20.0f, false, 0.0f}));

TEST_F(AudioReverbZoneTest, LeavingOrDisablingTheZoneTurnsTheRoomOff) {
    AudioReverbZone* zone = MakeZone({0, 0, 0}, ReverbPreset::Cave);
    ListenAt({0, 0, 0});
    ASSERT_EQ(output.reverbPreset(), ReverbPreset::Cave);
    zone->SetEnabled(false);
    ListenAt({0, 0, 0});
    EXPECT_FALSE(zone->isListenerInside());
    EXPECT_EQ(output.reverbPreset(), ReverbPreset::Off);
    zone->SetEnabled(true);
    ListenAt({0, 0, 0});
    EXPECT_EQ(output.reverbPreset(), ReverbPreset::Cave);
    ListenAt({0, 0, 100});
    EXPECT_EQ(output.reverbPreset(), ReverbPreset::Off);
}

TEST_F(AudioReverbZoneTest, WhereZonesOverlapTheOneHeardMostWins) {
    MakeZone({0, 0, 0}, ReverbPreset::Tunnel);
    AudioReverbZone* underpass = MakeZone({0, 0, 8}, ReverbPreset::City);
    ListenAt({0, 0, 11});  // 11 m from the tunnel (mix 0.8), 3 m from the underpass (1)
    EXPECT_EQ(audio.activeReverbZone(), underpass);
    EXPECT_EQ(output.reverbPreset(), ReverbPreset::City);
}

}  // namespace
}  // namespace engine::test
