// The bike's looks: mirrors and sun glare set up for the graphics quality, the glare's
// drift, the mirrors' refresh and the tunnel lights.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "RiderScene.h"
#include "engine/audio/AudioReverbZone.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Projector.h"
#include "game/core/SettingsKeys.h"
#include "game/ride/PlayerControls.h"
#include "game/ride/RearMirrors.h"
#include "game/ride/TonnelTriggerController.h"

namespace game {
namespace {

using engine::render::Material;
using engine::render::MeshRenderer;

const Material& Slot(const MeshRenderer& renderer, size_t slot) {
    return *renderer.sharedMaterials()[slot];
}

struct QualityCase {
    std::string label;
    std::optional<int> quality;  ///< "GraphicsSettings"; none: the key is missing
    bool plainMirrors;
};

void PrintTo(const QualityCase& c, std::ostream* os) {
    *os << c.label;
}

class MirrorQualityTest : public testing::TestWithParam<QualityCase> {
  protected:
    RiderScene scene;
    PlayerControls& rider = *scene.rider;
};

TEST_P(MirrorQualityTest, TheLowestQualityShowsPlainGlassInsteadOfTheMirrorCamera) {
    const QualityCase& c = GetParam();
    if (c.quality) keys::GraphicsSettings.Set(*c.quality);
    scene.RunFrames(1);

    EXPECT_EQ(rider.rearMirrorsCamGO->activeSelf(), !c.plainMirrors);
    for (const MeshRenderer* renderer : {scene.bodyRenderer, scene.handlebarRenderer}) {
        const bool mirrorsFirst = renderer == scene.handlebarRenderer;
        const Material& mirror = Slot(*renderer, mirrorsFirst ? 0 : 1);
        const Material& other = Slot(*renderer, mirrorsFirst ? 1 : 0);
        EXPECT_EQ(&mirror == rider.defaultMirrorsMaterial.get(), c.plainMirrors);
        EXPECT_NE(&other, rider.defaultMirrorsMaterial.get());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Qualities, MirrorQualityTest,
    testing::Values(QualityCase{"NoSetting", std::nullopt, false}, QualityCase{"Low", 0, true},
                    QualityCase{"Medium", 1, false}, QualityCase{"High", 2, false}),
    [](const testing::TestParamInfo<QualityCase>& info) { return info.param.label; });

class RideEffectsTest : public testing::Test {
  protected:
    engine::GameObject& Flare() const { return rider.lensFlareT->gameObject(); }

    RiderScene scene;
    PlayerControls& rider = *scene.rider;
};

TEST_F(RideEffectsTest, WithoutAGraphicsSettingTheGlareKeepsTheTemplatesState) {
    keys::ShowSunLensFlare.Set(1);
    const glm::vec3 rest = rider.lensFlareT->localPosition();
    scene.RunFrames(10);
    EXPECT_TRUE(Flare().activeSelf());
    EXPECT_FALSE(rider.allowSunFlare);
    EXPECT_EQ(rider.lensFlareT->localPosition(), rest);
}

TEST_F(RideEffectsTest, TheGlareShowsOnlyWhenChosen) {
    keys::GraphicsSettings.Set(2);
    keys::ShowSunLensFlare.Set(0);
    scene.RunFrames(1);
    EXPECT_FALSE(Flare().activeSelf());
    EXPECT_FALSE(rider.allowSunFlare);
}

TEST_F(RideEffectsTest, TheGlareDriftsWithTheLeanInEveryState) {
    keys::GraphicsSettings.Set(2);
    keys::ShowSunLensFlare.Set(1);
    engine::Random::Seed(7);
    scene.RunFrames(1);
    ASSERT_TRUE(Flare().activeSelf());
    ASSERT_TRUE(rider.allowSunFlare);
    const float centre = rider.lensFlareCenterDelayX;
    EXPECT_GE(centre, -1.4f);
    EXPECT_LE(centre, 1.4f);

    rider.Die();
    rider.curSpin = 6.0f;
    scene.RunFrames(3);
    EXPECT_EQ(rider.lensFlareT->localPosition(), glm::vec3(2.0f + centre, 4.05f, -3.0f));
}

TEST_F(RideEffectsTest, TheMirrorCameraDrawsEverySecondFrame) {
    auto* view = rider.rearMirrorsCamGO->GetComponent<engine::render::Camera>();
    auto* mirrors = rider.rearMirrorsCamGO->GetComponent<RearMirrors>();
    ASSERT_EQ(mirrors->target, view);
    for (int frame = 1; frame <= 6; ++frame) {
        scene.RunFrames(1);
        EXPECT_EQ(view->enabled(), frame % 2 == 0) << "frame " << frame;
        EXPECT_EQ(mirrors->takeImage, frame % 2 == 0) << "frame " << frame;
    }
}

struct TunnelCase {
    std::string label;
    std::optional<int> quality;
    bool instrumentLight;
};

void PrintTo(const TunnelCase& c, std::ostream* os) {
    *os << c.label;
}

/// A tunnel's trigger from 20 to 60 units down the road, the rider riding through at 40.
class TunnelLightsTest : public testing::TestWithParam<TunnelCase> {
  protected:
    void SetUp() override {
        if (GetParam().quality) keys::GraphicsSettings.Set(*GetParam().quality);
        scene.AddCrashParts();
        engine::GameObject* tunnel = engine::GameObject::Create("Tunnel");
        tunnel->layer = 2;
        tunnel->transform().SetPosition({0.0f, 3.0f, -40.0f});
        auto* volume = tunnel->AddComponent<engine::BoxCollider>();
        volume->SetSize({14.0f, 6.0f, 40.0f});
        volume->SetTrigger(true);
        echo = tunnel->AddComponent<engine::AudioReverbZone>();
        tunnel->AddComponent<TonnelTriggerController>()->revervZone = echo;
        scene.RideAt(40.0f);
    }
    /// Rides on until the rider is past z.
    void RideTo(float z) {
        while (rider.transform().position().z > z) scene.RunFrames(1);
    }
    const Material& Glass() const { return Slot(*scene.lampRenderer, 0); }
    const Material& Chrome() const { return Slot(*scene.lampRenderer, 1); }

    RiderScene scene;
    PlayerControls& rider = *scene.rider;
    engine::AudioReverbZone* echo = nullptr;
};

TEST_P(TunnelLightsTest, TheLightsComeOnInsideAndGoOffAfter) {
    RideTo(-25.0f);
    EXPECT_TRUE(rider.isBikeInTonnel);
    EXPECT_TRUE(rider.frontLight->enabled());
    EXPECT_EQ(rider.frontLight->aspectRatio, 2.0f);
    EXPECT_EQ(rider.speedoLight->enabled(), GetParam().instrumentLight);
    EXPECT_EQ(Glass().GetColor("_EmissionColor"),
              glm::vec4(0.3970588f, 0.3641551f, 0.2277249f, 1.0f));
    EXPECT_EQ(Chrome().GetColor("_EmissionColor"), glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_FALSE(rider.lensFlare->enabled());

    RideTo(-65.0f);
    EXPECT_FALSE(rider.isBikeInTonnel);
    EXPECT_FALSE(rider.frontLight->enabled());
    EXPECT_FALSE(rider.speedoLight->enabled());
    EXPECT_EQ(Glass().GetColor("_EmissionColor"),
              glm::vec4(0.3823529f, 0.3823529f, 0.3823529f, 1.0f));
    EXPECT_TRUE(rider.lensFlare->enabled());
}

TEST_P(TunnelLightsTest, TheEchoIsHeardOnlyWhileTheRideRuns) {
    RideTo(-25.0f);
    EXPECT_TRUE(echo->enabled());
    rider.SetGameState(GameState::Pause);
    scene.RunFrames(1);
    EXPECT_FALSE(echo->enabled());
    rider.SetGameState(GameState::Playing);
    scene.RunFrames(1);
    EXPECT_TRUE(echo->enabled());
}

INSTANTIATE_TEST_SUITE_P(Qualities, TunnelLightsTest,
                         testing::Values(TunnelCase{"NoSetting", std::nullopt, false},
                                         TunnelCase{"Medium", 1, false},
                                         TunnelCase{"High", 2, true}),
                         [](const testing::TestParamInfo<TunnelCase>& info) {
                             return info.param.label;
                         });

}  // namespace
}  // namespace game
