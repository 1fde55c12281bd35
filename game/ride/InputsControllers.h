#pragma once
// One of the HUD's ride buttons: throttle and brake are held as long as the press lasts,
// the horn sounds while pressed. Sits on the button's object, next to its Button. The horn
// button also answers the horn's bound keys (the throttle's and brake's are read by the rider).

#include "engine/core/Component.h"

namespace game {

class PlayerControls;

enum class ButtonName : int {
    accelBtn = 0,       ///< throttle
    deccBtn = 1,        ///< brake
    signalBeepBtn = 2,  ///< horn
};

class InputsControllers : public engine::Component {
  public:
    ButtonName buttonName = ButtonName::accelBtn;
    PlayerControls* playerControls = nullptr;  ///< the rider, found by name "Player"

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// The button's press began (true) or ended (false).
    void OnPress(bool isPressed);
};

}  // namespace game
