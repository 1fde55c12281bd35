#include "game/ride/RearUpBtn.h"

#include "engine/core/GameObject.h"
#include "engine/core/RequiredLookup.h"
#include "engine/ui/Button.h"
#include "game/controls/RideInput.h"
#include "game/core/GameNames.h"
#include "game/ride/PlayerControls.h"

namespace game {

void RearUpBtn::Awake() {
    // The touch itself lifts the wheel: waiting for the finger to come off would cost the
    // rider a moment at speed.
    if (auto* button = GetComponent<engine::ui::Button>())
        button->onPress = [this](bool isPressed) {
            if (isPressed) RearUp();
        };
}

void RearUpBtn::Start() {
    playerControls = &engine::FindRequiredComponent<PlayerControls>(*this, object_name::Player);
}

void RearUpBtn::Update() {
    if (controls::RideInput::Pressed(controls::RideAction::Wheelie) &&
        playerControls->CurrentGameState == GameState::Playing)
        RearUp();
}

void RearUpBtn::OnDestroy() {
    if (auto* button = GetComponent<engine::ui::Button>()) button->onPress = nullptr;
}

void RearUpBtn::RearUp() {
    if (playerControls->rearUpCharge >= 1.0f) playerControls->isRearUpActive = true;
}

}  // namespace game
