#include "game/scenery/SetActiveGO.h"

#include "engine/core/GameObject.h"

namespace game {

void SetActiveGO::SetActive() {
    (target ? target : &gameObject())->SetActive(activate);
}

}  // namespace game
