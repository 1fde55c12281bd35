#include "game/scenery/WakeZone.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/core/GameNames.h"

namespace game {

void WakeZone::Awake() {
    SetAwake(false);
}

void WakeZone::OnDisable() {
    SetAwake(false);
}

void WakeZone::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().name == object_name::Player) SetAwake(true);
}

void WakeZone::OnTriggerExit(engine::Collider& other) {
    if (other.gameObject().name == object_name::Player) SetAwake(false);
}

void WakeZone::SetAwake(bool awake) {
    if (awake == awake_) return;
    awake_ = awake;
    for (engine::Component* sleeper : sleepers) sleeper->SetEnabled(awake);
}

}  // namespace game
