// The lion at the start: its turn and its run after StartRun, and its going.
#include "game/scenery/LionStartRunScript.h"

#include <gtest/gtest.h>

#include <ostream>

#include "SceneryScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "game/scenery/AnimationFlags.h"

namespace game {
namespace {

constexpr float kStartYaw = 190.0f;
constexpr glm::vec3 kStart{0.0f, 0.0f, 2.0f};
constexpr glm::vec3 kTarget{0.0f, 0.0f, 42.0f};

/// Where the lion should be, at seconds after StartRun.
struct Moment {
    float seconds;
    float turned;  ///< of the 170 degrees
    float ran;     ///< of the way to the target
    bool shown;
};

void PrintTo(const Moment& m, std::ostream* os) {
    *os << m.seconds << " s";
}

class LionRunTest : public testing::TestWithParam<Moment> {
  protected:
    LionRunTest() {
        scene.Build([this] {
            engine::GameObject* spot = engine::GameObject::Create("LionSpot");
            spot->transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
            lion = engine::GameObject::Create("Lion", &spot->transform());
            lion->transform().SetLocalPosition(kStart);
            lion->transform().SetLocalEulerAngles({0.0f, kStartYaw, 0.0f});
            engine::GameObject* target = engine::GameObject::Create("RunTo", &spot->transform());
            target->transform().SetLocalPosition(kTarget);
            script = lion->AddComponent<LionStartRunScript>();
            script->animator = lion->AddComponent<engine::render::Animator>();
            script->lionTransform = &lion->transform();
            script->moveTarget = &target->transform();
            return spot;
        });
        scene.RunSteps(3);
    }

    SceneryScene scene;
    engine::GameObject* lion = nullptr;
    LionStartRunScript* script = nullptr;
};

TEST_P(LionRunTest, TurnsAfterAThirdOfASecondRunsAfterEightTenthsAndIsGoneAtTwo) {
    const Moment& m = GetParam();
    script->StartRun();
    EXPECT_TRUE(script->animator->GetBool(anim_flag::StartRun));
    scene.RunSeconds(m.seconds);
    ASSERT_EQ(lion->activeSelf(), m.shown);
    if (!m.shown) return;
    const glm::quat expected =
        engine::math::EulerToQuat({0.0f, kStartYaw - m.turned * 170.0f, 0.0f});
    // Within what one frame of 0.02 s turns or runs.
    EXPECT_NEAR(engine::math::Angle(lion->transform().localRotation(), expected), 0.0f,
                170.0f * 1.8f * SceneryScene::kStep + 0.1f);
    EXPECT_NEAR(lion->transform().localPosition().z, kStart.z + m.ran * (kTarget.z - kStart.z),
                (kTarget.z - kStart.z) * 0.6f * SceneryScene::kStep + 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Timings, LionRunTest,
                         testing::Values(Moment{0.28f, 0.0f, 0.0f, true},
                                         Moment{0.3f + 0.5f / 1.8f, 0.5f, 0.0f, true},
                                         Moment{0.78f, (0.78f - 0.3f) * 1.8f, 0.0f, true},
                                         Moment{0.96f, 1.0f, (0.96f - 0.8f) * 0.6f, true},
                                         Moment{1.3f, 1.0f, 0.5f * 0.6f, true},
                                         Moment{1.98f, 1.0f, 1.18f * 0.6f, true},
                                         Moment{2.02f, 1.0f, 0.0f, false}));

}  // namespace
}  // namespace game
