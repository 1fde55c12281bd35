// The lights of a traffic car: brake lights, the headlight flashes that warn the rider, and
// the turn lights of a lane change.

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/traffic/CarsObstaclesMovement.h"

namespace game {

void CarsObstaclesMovement::SetBrakeLights(bool on) {
    lightsRear_GO->SetActive(on);
    shaftsRear_GO->SetActive(on);
}

void CarsObstaclesMovement::BlinkByFrontLights() {
    if (!bikeCollisionDanger) {
        frontLights_GO->SetActive(false);
        lightsBlicknextIterTime = 0.0f;
        blickCount = 0;
        return;
    }
    const float now = engine::Time::time();
    if (now <= lightsBlicknextIterTime) return;
    // On, off, on, off, on: after the third flash they stay on.
    if (!frontLights_GO->activeSelf()) {
        frontLights_GO->SetActive(true);
        ++blickCount;
    } else if (blickCount <= 2) {
        frontLights_GO->SetActive(false);
    }
    lightsBlicknextIterTime = now + lightsBlickDelay;
}

void CarsObstaclesMovement::TurnLightsBlinking() {
    // The lights are named in the car's own sense; an oncoming car faces the other way, so
    // a move to the higher lane index is on its right.
    engine::GameObject* leftMoveLight = oppositeDirCar ? turningLight_R_GO : turningLight_L_GO;
    engine::GameObject* rightMoveLight = oppositeDirCar ? turningLight_L_GO : turningLight_R_GO;
    const float now = engine::Time::fixedTime();
    auto blink = [&](bool moving, engine::GameObject& light) {
        if (!moving) {
            light.SetActive(false);
            return;
        }
        if (now < turnLightsNextIterationTime) return;
        turnLigtsOn = !turnLigtsOn;
        light.SetActive(turnLigtsOn);
        turnLightsNextIterationTime = now + turnLightsDelay;
    };
    blink(turnLeft, *leftMoveLight);
    blink(turnRight, *rightMoveLight);
}

}  // namespace game
