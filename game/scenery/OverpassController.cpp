#include "game/scenery/OverpassController.h"

#include "engine/audio/AudioReverbZone.h"
#include "engine/core/RequiredLookup.h"
#include "engine/core/Time.h"
#include "game/core/GameNames.h"
#include "game/ride/PlayerControls.h"

namespace game {

void OverpassController::Start() {
    playerControls = &engine::FindRequiredComponent<PlayerControls>(*this, object_name::Player);
}

void OverpassController::FixedUpdate() {
    const float now = engine::Time::fixedTime();
    if (now <= nextIterTime) return;
    revervZone->SetEnabled(playerControls->CurrentGameState == GameState::Playing);
    nextIterTime = now + delay;
}

}  // namespace game
