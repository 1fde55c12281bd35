#include "game/ride/InputsControllers.h"

#include "engine/core/GameObject.h"
#include "engine/core/RequiredLookup.h"
#include "engine/ui/Button.h"
#include "game/controls/RideInput.h"
#include "game/core/GameNames.h"
#include "game/ride/PlayerControls.h"

namespace game {

void InputsControllers::Awake() {
    if (auto* button = GetComponent<engine::ui::Button>())
        button->onPress = [this](bool isPressed) { OnPress(isPressed); };
}

void InputsControllers::Start() {
    playerControls = &engine::FindRequiredComponent<PlayerControls>(*this, object_name::Player);
}

void InputsControllers::Update() {
    if (buttonName != ButtonName::signalBeepBtn) return;
    using controls::RideAction;
    using controls::RideInput;
    if (RideInput::Pressed(RideAction::Horn) &&
        playerControls->CurrentGameState == GameState::Playing)
        OnPress(true);
    else if (RideInput::Released(RideAction::Horn))
        OnPress(false);
}

void InputsControllers::OnDestroy() {
    if (auto* button = GetComponent<engine::ui::Button>()) button->onPress = nullptr;
}

void InputsControllers::OnPress(bool isPressed) {
    switch (buttonName) {
        case ButtonName::accelBtn:
            playerControls->accelerBtnPressed = isPressed;
            break;
        case ButtonName::deccBtn:
            playerControls->accelerBtnReleased = isPressed;
            break;
        case ButtonName::signalBeepBtn:
            if (isPressed)
                playerControls->PressToSignal();
            else
                playerControls->ReleaseSignal();
            break;
    }
}

}  // namespace game
