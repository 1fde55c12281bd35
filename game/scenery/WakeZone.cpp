#include "game/scenery/WakeZone.h"

#include "engine/core/GameObject.h"

namespace game {

void WakeZone::Awake() {
    SetAwake(false);
}

void WakeZone::OnDisable() {
    SetAwake(false);
}

void WakeZone::SetAwake(bool awake) {
    if (awake == awake_) return;
    awake_ = awake;
    for (engine::Component* sleeper : sleepers) sleeper->SetEnabled(awake);
}

}  // namespace game
