#include "AutopilotRoad.h"

#include <string>

#include "engine/audio/AudioEngine.h"
#include "engine/core/GameObject.h"
#include "engine/input/PlatformInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/content/art/Tuning.h"
#include "game/content/bikes/MotorbikeTemplate.h"
#include "game/content/hud/GameHud.h"
#include "game/core/GameNames.h"
#include "game/core/SettingsKeys.h"
#include "game/ride/PlayerControls.h"
#include "game/traffic/CarPoolManager.h"

namespace game {

namespace {

constexpr float kRoadLength = 4000.0f;

void Barrier(const char* name, float faceX, float outward) {
    engine::GameObject* wall = engine::GameObject::Create(name);
    wall->tag = "Border";
    wall->layer = 9;
    wall->transform().SetPosition({faceX + outward * 0.5f, 0.55f, -kRoadLength / 2.0f});
    wall->AddComponent<engine::BoxCollider>()->SetSize({1.0f, 1.1f, kRoadLength});
}

}  // namespace

TrafficLanes HighwayLanes() {
    return content::Tuning::Game().highway.laneCenters;
}

PlayerControls& BuildAutopilotRoad() {
    keys::MotorbikeName.Set(std::string(motorbike::SUZUKIDR200S));
    content::BuildGameHud();
    engine::GameObject::Create("PoolManager")->AddComponent<CarPoolManager>();
    engine::GameObject* road = engine::GameObject::Create("Road");
    road->tag = "Road";
    engine::GameObject::Create("TargetDirection", &road->transform());
    const auto faces = content::Tuning::Game().highway.BarrierFaceXs();
    Barrier("RightBarrier", faces[0], -1.0f);
    Barrier("LeftBarrier", faces[1], 1.0f);
    engine::GameObject* player =
        engine::Instantiate(content::MotorbikeTemplate(motorbike::SUZUKIDR200S));
    player->name = "Player";
    return *player->GetComponent<PlayerControls>();
}

engine::GameObject* AddStandingCar(float x, float zAhead, float length) {
    engine::GameObject* car = engine::GameObject::Create("Car");
    car->tag = "Car";
    car->layer = 20;
    car->transform().SetPosition({x, 0.0f, -zAhead - length / 2.0f});
    car->AddComponent<engine::Rigidbody>()->SetKinematic(true);
    auto* body = car->AddComponent<engine::BoxCollider>();
    body->SetCenter({0.0f, 0.75f, 0.0f});
    body->SetSize({1.8f, 1.5f, length});
    if (engine::GameObject* pool = engine::GameObject::Find("PoolManager"))
        pool->GetComponent<CarPoolManager>()->carList.push_back(car);
    return car;
}

AutopilotRoad::AutopilotRoad() {
    rider = &BuildAutopilotRoad();
}

AutopilotRoad::~AutopilotRoad() = default;

float AutopilotRoad::riderX() const {
    return rider->transform().position().x;
}

float AutopilotRoad::riderAhead() const {
    return -rider->transform().position().z;
}

}  // namespace game
