#include "SceneryScene.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LensFlare.h"
#include "game/ride/PlayerControls.h"
#include "game/scenery/SceneryLayers.h"

namespace game {

SceneryScene::SceneryScene() : HeadlessGame({.input = false}) {
    engine.clock().fixedDeltaTime = kStep;
    scenery_layers::ApplySceneryContactRules();
    riderObject = engine::GameObject::Create("Player");
    riderObject->tag = "Player";
    riderObject->AddComponent<engine::Rigidbody>()->SetKinematic(true);
    auto* body = riderObject->AddComponent<engine::BoxCollider>();
    body->SetSize({0.9f, 1.6f, 2.6f});
    body->SetCenter({0.0f, 0.3f, 0.0f});
    riderZone = engine::GameObject::Create("TrafficZone", &riderObject->transform());
    riderZone->layer = 2;
    auto* zone = riderZone->AddComponent<engine::BoxCollider>();
    zone->SetTrigger(true);
    zone->SetSize({40.0f, 4.0f, 300.0f});
    engine::GameObject* view = engine::GameObject::Create("Camera", &riderObject->transform());
    view->transform().SetLocalPosition({0.0f, 1.8f, 0.0f});
    camera = &view->transform();
    rider = riderObject->AddComponent<PlayerControls>();
    rider->CameraObject = view;
    // What a crash switches off.
    rider->dustParticles = engine::GameObject::Create("Dust", &riderObject->transform());
    rider->lensFlare = engine::GameObject::Create("SunFlare", &riderObject->transform())
                           ->AddComponent<engine::render::LensFlare>();
    // Only the rider's fields count here; the tests move it.
    rider->SetEnabled(false);
    rider->SetGameState(GameState::Playing);
    PlaceRider({0.0f, 0.5f, 500.0f});
}

engine::GameObject* SceneryScene::Build(std::function<engine::GameObject*()> build) {
    return engine::Instantiate(
        engine::Prefab{"Built", [build](engine::Transform*) { return build(); }});
}

engine::GameObject* SceneryScene::AddCar(const glm::vec3& position, const std::string& name) {
    engine::GameObject* car = engine::GameObject::Create(name);
    car->layer = 20;
    car->tag = "Car";
    car->transform().SetPosition(position);
    car->AddComponent<engine::Rigidbody>()->SetKinematic(true);
    car->AddComponent<engine::BoxCollider>()->SetSize({2.0f, 1.5f, 4.5f});
    return car;
}

void SceneryScene::PlaceRider(const glm::vec3& position) {
    riderObject->transform().SetPosition(position);
}

void SceneryScene::RunSteps(int steps) {
    engine.RunFrames(steps, kStep);
}

void SceneryScene::RunSeconds(float seconds) {
    RunSteps(static_cast<int>(std::lround(seconds / kStep)));
}

}  // namespace game
