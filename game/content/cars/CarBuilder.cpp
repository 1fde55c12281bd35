#include "game/content/cars/CarBuilder.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "game/content/cars/CarParts.h"
#include "game/content/cars/TrafficLayout.h"
#include "game/core/GameNames.h"
#include "game/traffic/CarFrontCollTriger.h"
#include "game/traffic/CarsObstaclesMovement.h"
#include "game/traffic/EnvirCollTrigForTurns.h"
#include "game/traffic/WheelRotationSemiTruck.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Transform;

// Height of the trigger volumes above the road: cars and the rider, not the truck's roof.
constexpr float kTriggerHeight = 2.0f;
// Width of the side triggers, centred on the neighbouring lane: they reach a car there
// wherever the lane lies within a metre of the road's mean lane spacing.
constexpr float kSideTriggerWidth = 3.5f;
// Width of the front trigger: the own lane only, clear of cars in the next lanes.
constexpr float kFrontTriggerWidth = 3.0f;
// Space between the car's body and its front trigger.
constexpr float kTriggerGap = 0.1f;

GameObject* Child(const std::string& name, Transform& parent,
                  glm::vec3 localPosition = glm::vec3(0)) {
    GameObject* child = GameObject::Create(name, &parent);
    child->transform().SetLocalPosition(localPosition);
    return child;
}

GameObject* Drawn(const std::string& name, Transform& parent,
                  const std::shared_ptr<engine::render::Mesh>& mesh,
                  const std::shared_ptr<engine::render::Material>& material) {
    GameObject* object = Child(name, parent);
    object->AddComponent<engine::render::MeshRenderer>(mesh, material);
    return object;
}

GameObject* Light(const std::string& name, Transform& parent,
                  const std::shared_ptr<engine::render::Mesh>& mesh,
                  const std::shared_ptr<engine::render::Material>& material) {
    GameObject* light = Drawn(name, parent, mesh, material);
    light->SetActive(false);
    return light;
}

GameObject* TriggerVolume(const std::string& name, Transform& parent, glm::vec3 localPosition,
                          glm::vec3 center, glm::vec3 size) {
    GameObject* object = Child(name, parent, localPosition);
    object->layer = kTrafficTriggerLayer;
    auto* box = object->AddComponent<engine::BoxCollider>();
    box->SetTrigger(true);
    box->SetCenter(center);
    box->SetSize(size);
    return object;
}

using Wheels = CarBuilder::Wheels;

Wheels BuildWheels(const CarLook& look, const CarParts& parts, Transform& skin) {
    Wheels wheels;
    const float x = look.width / 2 - look.wheelWidth / 2 + 0.02f;
    // The truck's wheels spin about their own left axis, so they are turned round to roll
    // the same way as the others.
    const glm::quat turn = look.semiTruck ? engine::math::AngleAxis(180.0f, {0, 1, 0})
                                          : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    for (size_t axle = 0; axle < look.axles.size(); ++axle) {
        for (float side : {-1.0f, 1.0f}) {
            const std::string name =
                "Wheel_" + std::to_string(axle) + (side < 0 ? "_Left" : "_Right");
            GameObject* wheel = Drawn(name, skin, parts.wheel, parts.paint);
            wheel->transform().SetLocalPositionAndRotation(
                {side * x, look.wheelRadius, look.axles[axle]}, turn);
            (side < 0 ? wheels.left : wheels.right).push_back(&wheel->transform());
        }
    }
    return wheels;
}

void AddWheelSpin(GameObject& root, const CarLook& look, const Wheels& wheels,
                  CarsObstaclesMovement& driver) {
    WheelRotation* spin = nullptr;
    if (look.semiTruck) {
        // Axles front to back: steering, two drive axles, two trailer axles.
        auto* truck = root.AddComponent<WheelRotationSemiTruck>();
        truck->mediumLeftWheel_1 = wheels.left[1];
        truck->mediumRightWheel_1 = wheels.right[1];
        truck->mediumLeftWheel_2 = wheels.left[2];
        truck->mediumRightWheel_2 = wheels.right[2];
        truck->rearLeftWheel_1 = wheels.left[4];
        truck->rearRightWheel_1 = wheels.right[4];
        spin = truck;
    } else {
        spin = root.AddComponent<WheelRotation>();
    }
    spin->frontLeftWheel = wheels.left.front();
    spin->frontRightWheel = wheels.right.front();
    spin->rearLeftWheel = wheels.left[look.semiTruck ? 3 : wheels.left.size() - 1];
    spin->rearRightWheel = wheels.right[look.semiTruck ? 3 : wheels.right.size() - 1];
    spin->rotDuration = RotDuration::X;
    spin->carsObstaclesMovement = &driver;
}

GameObject* BuildCar(const CarLook& look, const CarParts& parts, const TrafficLanes& lanes,
                     bool oppositeDirCar, const std::string& name, Transform* parent) {
    const CarBuilder::Frame frame = CarBuilder::BuildFrame(look, parts, lanes, name, parent);
    auto* driver = frame.root->AddComponent<CarsObstaclesMovement>();
    driver->oppositeDirCar = oppositeDirCar;
    CarBuilder::WireDriver(*driver, frame, look, lanes);
    AddWheelSpin(*frame.root, look, frame.wheels, *driver);
    auto* front = frame.frontTrigger->AddComponent<CarFrontCollTriger>();
    front->carsObstaclesMovement = driver;
    driver->carFrontCollTriger = front;
    driver->envirCollTrigForTurns_L = frame.sideTriggerLeft->AddComponent<EnvirCollTrigForTurns>();
    driver->envirCollTrigForTurns_R = frame.sideTriggerRight->AddComponent<EnvirCollTrigForTurns>();
    return frame.root;
}

}  // namespace

CarBuilder::Frame CarBuilder::BuildFrame(const CarLook& look, const CarParts& parts,
                                         const TrafficLanes& lanes, const std::string& name,
                                         Transform* parent) {
    Frame frame;
    frame.root = GameObject::Create(name, parent);
    frame.root->tag = tag::Car;
    frame.root->layer = kTrafficCarLayer;
    Transform& t = frame.root->transform();
    auto* body = frame.root->AddComponent<engine::Rigidbody>();
    body->SetKinematic(true);
    body->SetUseGravity(false);
    frame.collider = frame.root->AddComponent<engine::BoxCollider>();
    frame.collider->SetCenter({0.0f, look.height / 2, 0.0f});
    frame.collider->SetSize({look.width, look.height, look.length});
    // A kinematic body's centre of mass moves nothing; at the box's centre it makes the box
    // the body's whole shape, which pairs more cheaply than a compound and allocates nothing.
    body->SetCenterOfMass(frame.collider->center());

    frame.skin = Drawn("CarSkin", t, parts.body, parts.paint);
    Transform& s = frame.skin->transform();
    frame.wheels = BuildWheels(look, parts, s);

    frame.headLights = Light("HeadLights", s, parts.headlamps, parts.headlight);
    auto* beam = Child("HeadLightBeam", frame.headLights->transform(),
                       {0.0f, look.lampHeight, look.length / 2})
                     ->AddComponent<engine::render::Light>();
    beam->type = engine::render::LightType::Spot;
    beam->range = 30.0f;
    beam->spotAngle = 50.0f;
    frame.brakeLights = Light("BrakeLights", s, parts.brakeLamps, parts.brakeLight);
    frame.brakeBeams = Light("BrakeLightBeams", s, parts.brakeBeams, parts.brakeBeam);
    frame.turnLightLeft = Light("TurnLightLeft", s, parts.turnLampsLeft, parts.turnLight);
    frame.turnLightRight = Light("TurnLightRight", s, parts.turnLampsRight, parts.turnLight);

    Drawn(std::string(CarFrontCollTriger::kShadowChildName), t, parts.shadow, parts.shadowMaterial)
        ->transform()
        .SetLocalPosition({0.0f, 0.02f, 0.0f});
    frame.lookAt = &Child("LookAtPoint", t, {0.0f, 0.0f, 200.0f})->transform();

    // The trigger's position, from which distances are measured, is the nose; its volume
    // starts a little ahead so that it never touches the car's own body.
    const float nose = look.length / 2;
    frame.frontTrigger = TriggerVolume("FrontTrigger", t, {0.0f, 0.0f, nose},
                                       {0.0f, kTriggerHeight / 2, kTriggerGap + kFrontReach / 2},
                                       {kFrontTriggerWidth, kTriggerHeight, kFrontReach});
    const glm::vec3 sideSize{kSideTriggerWidth, kTriggerHeight, look.length + 2 * kSideOverhang};
    const glm::vec3 sideCenter{0.0f, kTriggerHeight / 2, 0.0f};
    // The car's own left is -x in its frame.
    const float spacing = (lanes[3] - lanes[0]) / 3.0f;
    frame.sideTriggerLeft =
        TriggerVolume("SideTriggerLeft", t, {-spacing, 0.0f, 0.0f}, sideCenter, sideSize);
    frame.sideTriggerRight =
        TriggerVolume("SideTriggerRight", t, {spacing, 0.0f, 0.0f}, sideCenter, sideSize);
    return frame;
}

engine::Prefab CarBuilder::Template(const CarLook& look, const TrafficLanes& lanes,
                                    bool oppositeDirCar) {
    const std::string name = oppositeDirCar ? look.name + kOncomingSuffix : look.name;
    auto parts = std::make_shared<const CarParts>(CarParts::For(look));
    return {name, [look, parts, lanes, oppositeDirCar, name](Transform* parent) {
                return BuildCar(look, *parts, lanes, oppositeDirCar, name, parent);
            }};
}

}  // namespace game
