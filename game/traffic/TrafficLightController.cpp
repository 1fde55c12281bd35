#include "game/traffic/TrafficLightController.h"

#include "engine/core/GameObject.h"

namespace game {

void TrafficLightController::OnEnable() {
    Invoke(&TrafficLightController::ShowGreenLight, kRedSeconds);
}

void TrafficLightController::OnDisable() {
    redTrafficLight_GO->SetActive(true);
    greenTrafficLight_GO->SetActive(false);
    CancelInvoke(&TrafficLightController::ShowGreenLight);
}

void TrafficLightController::ShowGreenLight() {
    greenTrafficLight_GO->SetActive(true);
    redTrafficLight_GO->SetActive(false);
}

}  // namespace game
