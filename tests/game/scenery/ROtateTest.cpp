// A swaying prop: 10 degrees a second about its own forward axis, back to rest as it sleeps.
#include "game/scenery/ROtate.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "SceneryScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Random.h"

namespace game {
namespace {

TEST(ROtateTest, SwaysAboutItsOwnForwardAxisAndComesBackToRestAsItSleeps) {
    SceneryScene scene;
    engine::Random::Seed(9);
    engine::GameObject* sign = engine::GameObject::Create("Sign");
    sign->transform().SetEulerAngles({0.0f, 60.0f, 0.0f});
    const glm::quat rest = sign->transform().localRotation();
    const glm::vec3 axis = sign->transform().forward();
    auto* sway = sign->AddComponent<ROtate>();

    // The first 3 s it turns one way (sign starts at -1): 10 degrees a second.
    scene.RunSeconds(2.0f);
    EXPECT_NEAR(engine::math::Angle(sign->transform().localRotation(), rest), 20.0f, 0.3f);
    EXPECT_GT(glm::dot(sign->transform().forward(), axis), 0.9999f);
    // On for long, it keeps to its axis.
    scene.RunSeconds(30.0f);
    EXPECT_GT(glm::dot(sign->transform().forward(), axis), 0.9999f);

    sway->SetEnabled(false);
    EXPECT_NEAR(engine::math::Angle(sign->transform().localRotation(), rest), 0.0f, 1e-3f);
}

}  // namespace
}  // namespace game
