// The lights of a traffic car: brake lights, the headlight flashes that warn the rider, and
// the turn lights of a lane change.

#include "engine/core/GameObject.h"
#include "game/traffic/CarDrivingSteps.h"
#include "game/traffic/CarsObstaclesMovement.h"

namespace game {

void CarsObstaclesMovement::SetBrakeLights(bool on) {
    lightsRear_GO->SetActive(on);
    shaftsRear_GO->SetActive(on);
}

void CarsObstaclesMovement::BlinkByFrontLights() {
    driving::BlinkByFrontLights(*this);
}

void CarsObstaclesMovement::TurnLightsBlinking() {
    // The lights are named in the car's own sense; an oncoming car faces the other way, so
    // a move to the higher lane index is on its right.
    engine::GameObject* leftMoveLight = oppositeDirCar ? turningLight_R_GO : turningLight_L_GO;
    engine::GameObject* rightMoveLight = oppositeDirCar ? turningLight_L_GO : turningLight_R_GO;
    driving::BlinkTurnLight(*this, turnLeft, *leftMoveLight);
    driving::BlinkTurnLight(*this, turnRight, *rightMoveLight);
}

}  // namespace game
