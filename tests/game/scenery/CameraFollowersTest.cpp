// What keeps to the rider's camera: the distant mountains and the light shafts.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "SceneryScene.h"
#include "engine/core/GameObject.h"
#include "game/scenery/ShaftsLookAt.h"
#include "game/scenery/SkyboxMountingCamMover.h"

namespace game {
namespace {

TEST(SkyboxMountingCamMoverTest, StaysWhereItStoodFromTheCameraMovedTwentyTimesASecond) {
    SceneryScene scene;
    scene.PlaceRider({0.0f, 0.5f, 0.0f});
    engine::GameObject* mountains = engine::GameObject::Create("Mountains");
    mountains->transform().SetPosition({100.0f, -5.0f, -600.0f});
    mountains->AddComponent<SkyboxMountingCamMover>();
    scene.RunSteps(1);
    const glm::vec3 offset = mountains->transform().position() - scene.camera->position();

    int moves = 0;
    glm::vec3 last = mountains->transform().position();
    for (int step = 0; step < 50; ++step) {
        scene.PlaceRider({3.0f, 0.5f, -40.0f * static_cast<float>(step + 1)});
        scene.RunSteps(1);
        const glm::vec3 now = mountains->transform().position();
        if (now == last) continue;
        ++moves;
        EXPECT_LT(glm::distance(now - offset, scene.camera->position()), 1e-2f) << step;
        last = now;
    }
    // 50 steps of 0.02 s: a move at most every 0.05 s.
    EXPECT_GE(moves, 16);
    EXPECT_LE(moves, 21);
}

TEST(ShaftsLookAtTest, FacesTheRidersCameraWithTheWorldsUpAsUp) {
    SceneryScene scene;
    engine::GameObject* shaft = engine::GameObject::Create("Shaft");
    shaft->transform().SetPosition({-30.0f, 20.0f, -100.0f});
    shaft->AddComponent<ShaftsLookAt>();
    for (const glm::vec3& rider : {glm::vec3(0.0f, 0.5f, 0.0f), glm::vec3(-8.0f, 0.5f, -70.0f)}) {
        scene.PlaceRider(rider);
        scene.RunSteps(1);
        const glm::vec3 toCamera =
            glm::normalize(scene.camera->position() - shaft->transform().position());
        EXPECT_GT(glm::dot(shaft->transform().forward(), toCamera), 0.9999f);
        EXPECT_NEAR(shaft->transform().right().y, 0.0f, 1e-4f);
    }
}

}  // namespace
}  // namespace game
