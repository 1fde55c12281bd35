#pragma once
// Builds traffic car templates from their looks. A car's tree:
//   <name>            tag "Car", layer 20: kinematic body, solid box collider, the driver
//                     (CarsObstaclesMovement) and the wheel spin
//     CarSkin         the visible body, turned towards LookAtPoint
//       Wheel_*       one per wheel, spun about its own x axis
//       HeadLights, BrakeLights, BrakeLightBeams, TurnLightLeft, TurnLightRight (all off)
//     Shadow          the car's ground point, a dark patch on the road
//     LookAtPoint     the body's look-at point, 200 ahead
//     FrontTrigger    at the nose, reaching 55 ahead over the car's own lane
//     SideTriggerLeft, SideTriggerRight   over the neighbouring lanes beside the car
// The lanes are the road's, the same values as the spawn zone's. The police car has a
// driver of its own on the same tree (BuildFrame).
// The triggers lie on layer 2, which the rider's rays and side triggers ignore.

#include <string>
#include <vector>

#include "engine/core/Prefab.h"
#include "game/content/cars/CarLook.h"
#include "game/traffic/TrafficLanes.h"

namespace engine {
class BoxCollider;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

struct CarParts;

class CarBuilder {
  public:
    /// Reach of the front trigger ahead of the nose: beyond the 50 at which a car starts to
    /// slow for the one in front.
    static constexpr float kFrontReach = 55.0f;
    /// How far the side triggers stretch beyond the car's ends.
    static constexpr float kSideOverhang = 4.0f;
    /// Name suffix of the variants made for the oncoming lanes.
    static constexpr const char* kOncomingSuffix = "_Oncoming";

    /// A template of the car driving in lanes; with oppositeDirCar the oncoming lanes'
    /// variant, named with kOncomingSuffix.
    static engine::Prefab Template(const CarLook& look, const TrafficLanes& lanes,
                                   bool oppositeDirCar);

    struct Wheels {
        std::vector<engine::Transform*> left;  ///< front to back
        std::vector<engine::Transform*> right;
    };

    /// A car's tree without its driver: what a driver is wired to. The trigger volumes carry
    /// their colliders only; the driver adds its trigger components to them.
    struct Frame {
        engine::GameObject* root = nullptr;  ///< tag "Car", layer 20, kinematic body
        engine::BoxCollider* collider = nullptr;
        engine::GameObject* skin = nullptr;  ///< "CarSkin"
        Wheels wheels;
        engine::GameObject* headLights = nullptr;
        engine::GameObject* brakeLights = nullptr;
        engine::GameObject* brakeBeams = nullptr;
        engine::GameObject* turnLightLeft = nullptr;
        engine::GameObject* turnLightRight = nullptr;
        engine::Transform* lookAt = nullptr;  ///< "LookAtPoint"
        engine::GameObject* frontTrigger = nullptr;
        engine::GameObject* sideTriggerLeft = nullptr;
        engine::GameObject* sideTriggerRight = nullptr;
    };

    /// Builds the tree under parent (the tree above, the driver's parts left out).
    static Frame BuildFrame(const CarLook& look, const CarParts& parts, const TrafficLanes& lanes,
                            const std::string& name, engine::Transform* parent);

    /// Wires a driver (a traffic car's or the police car's, whose fields are named alike) to
    /// the frame's body, lights and look-at point, at the look's speeds; its triggers are the
    /// caller's, each kind of driver having its own.
    template <class Driver>
    static void WireDriver(Driver& driver, const Frame& frame, const CarLook& look,
                           const TrafficLanes& lanes) {
        driver.maxSpeed = driver.targetSpeed = driver.curSpeed = look.maxSpeed;
        driver.turningSpeed = look.turningSpeed;
        driver.trafficLanes = lanes;
        driver.myCollider = frame.collider;
        driver.carSkin = frame.skin;
        driver.tempT = frame.lookAt;
        driver.frontLights_GO = frame.headLights;
        driver.lightsRear_GO = frame.brakeLights;
        driver.shaftsRear_GO = frame.brakeBeams;
        driver.turningLight_L_GO = frame.turnLightLeft;
        driver.turningLight_R_GO = frame.turnLightRight;
    }
};

}  // namespace game
