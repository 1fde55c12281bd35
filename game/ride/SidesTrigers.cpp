#include "game/ride/SidesTrigers.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/ride/CrashLayers.h"
#include "game/ride/PlayerControls.h"

namespace game {

void SidesTrigers::OnTriggerEnter(engine::Collider& other) {
    SetFlag(other, true);
}

void SidesTrigers::OnTriggerExit(engine::Collider& other) {
    SetFlag(other, false);
}

void SidesTrigers::SetFlag(const engine::Collider& other, bool touching) {
    const int layer = other.gameObject().layer;
    if (layer != crash_layers::TrafficCar && layer != crash_layers::Roadside) return;
    switch (triggerType) {
        case TriggerType::LeftTrigger:
            playerControls->leftCarTouch = touching;
            break;
        case TriggerType::RightTrigger:
            playerControls->rightCarTouch = touching;
            break;
        case TriggerType::FrontTrigger:
            playerControls->frontCarTouch = touching;
            break;
    }
}

}  // namespace game
