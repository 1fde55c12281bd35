#pragma once
// The HUD's wheelie button: pressed with a full gauge, the front wheel comes up. Sits on the
// button's object, next to its Button; the gauge itself is drawn by the rider. The wheelie's
// bound keys press it too.

#include "engine/core/Component.h"

namespace game {

class PlayerControls;

class RearUpBtn : public engine::Component {
  public:
    PlayerControls* playerControls = nullptr;  ///< the rider, found by name "Player"

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// Starts a wheelie when the gauge is full; otherwise nothing happens.
    void RearUp();
};

}  // namespace game
