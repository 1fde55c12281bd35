#include "game/sound/EngineSoundTraceFields.h"

#include <gtest/gtest.h>

#include "EngineSoundFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/TraceRegistry.h"
#include "game/ride/PlayerControls.h"
#include "game/sound/SoudController.h"

namespace game {
namespace {

TEST(EngineSoundTraceFieldsTest, TheTraceShowsEachEngineSourcesVolumeAndPitch) {
    EngineSoundScene scene;
    RegisterEngineSoundTraceFields();
    // A wheelie under throttle mid-fade: every source at a volume and pitch of its own.
    scene.rider->Revs = 0.5f;
    scene.rider->acceleration = 0.5f;
    scene.rider->startAcceleration = true;
    scene.rider->isRearUpActive = true;
    scene.RunFrames(10);
    const nlohmann::json trace = engine::TraceRegistry::Snapshot(scene.engine);
    engine::TraceRegistry::Clear();

    ASSERT_TRUE(trace.contains("SoudController")) << trace.dump();
    const nlohmann::json& sound = trace["SoudController"];
    const SoudController& s = *scene.sound;
    EXPECT_EQ(sound["lowAccelVolume"], s.m_LowAccel->volume);
    EXPECT_EQ(sound["lowAccelPitch"], s.m_LowAccel->pitch);
    EXPECT_EQ(sound["lowDecelVolume"], s.m_LowDecel->volume);
    EXPECT_EQ(sound["lowDecelPitch"], s.m_LowDecel->pitch);
    EXPECT_EQ(sound["highAccelVolume"], s.m_HighAccel->volume);
    EXPECT_EQ(sound["highAccelPitch"], s.m_HighAccel->pitch);
    EXPECT_EQ(sound["fadePushSound"], s.fadePushSound);
    EXPECT_EQ(sound["fadeVal"], s.fadeVal);
    EXPECT_EQ(sound.size(), 8u);
}

}  // namespace
}  // namespace game
