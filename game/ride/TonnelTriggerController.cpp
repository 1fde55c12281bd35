#include "game/ride/TonnelTriggerController.h"

#include "engine/audio/AudioReverbZone.h"
#include "engine/core/GameObject.h"
#include "engine/core/RequiredLookup.h"
#include "engine/physics/Collider.h"
#include "game/core/GameNames.h"
#include "game/ride/PlayerControls.h"

namespace game {

void TonnelTriggerController::Start() {
    playerControls = &engine::FindRequiredComponent<PlayerControls>(*this, object_name::Player);
}

void TonnelTriggerController::Update() {
    revervZone->SetEnabled(playerControls->CurrentGameState == GameState::Playing);
}

// Only the rider's own body counts: its side volumes and the cars pass through unheeded.
void TonnelTriggerController::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().CompareTag(tag::Player)) playerControls->SetOnTonnelLights();
}

void TonnelTriggerController::OnTriggerExit(engine::Collider& other) {
    if (other.gameObject().CompareTag(tag::Player)) playerControls->SetOffTonnelLights();
}

}  // namespace game
