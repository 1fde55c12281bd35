// The log: however it was placed, each time it is shown it lies across the lane.
#include "game/scenery/WoodLogRotate.h"

#include <gtest/gtest.h>

#include "SceneryScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"

namespace game {
namespace {

TEST(WoodLogRotateTest, EachTimeItIsShownItIsTurnedTo90Degrees) {
    SceneryScene scene;
    engine::GameObject* road = engine::GameObject::Create("Seeder");
    road->transform().SetEulerAngles({0.0f, 30.0f, 0.0f});
    engine::GameObject* log = engine::GameObject::Create("Log", &road->transform());
    log->SetActive(false);
    log->AddComponent<WoodLogRotate>();
    const glm::quat across = engine::math::EulerToQuat({0.0f, 90.0f, 0.0f});
    for (const glm::vec3& placed : {glm::vec3(0.0f, 180.0f, 0.0f), glm::vec3(12.0f, -45.0f, 7.0f),
                                    glm::vec3(0.0f, 90.0f, 0.0f), glm::vec3(0.0f)}) {
        log->transform().SetLocalEulerAngles(placed);
        log->SetActive(true);
        EXPECT_NEAR(engine::math::Angle(log->transform().localRotation(), across), 0.0f, 1e-3f);
        log->SetActive(false);
    }
}

}  // namespace
}  // namespace game
