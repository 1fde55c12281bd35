#pragma once
// The start sequence, on the HUD's start button: once the tutorial is out of the way
// ("AllowPlayJungle" 1: the player closed it, or it was never to show) it presses the start
// button itself, once per scene load, which hands over to the pause button. Its caption stays
// hidden while "AllowStartBtnJungle" is 0, as it always is.

#include "engine/core/Component.h"

namespace engine::ui {
class Label;
}

namespace game {

class GameUIBtnsScript;

class StartSavannaStage : public engine::Component {
  public:
    engine::ui::Label* startGameLbl = nullptr;         ///< the start button's caption
    GameUIBtnsScript* startBtnUIBtnsScript = nullptr;  ///< the start button's handlers
    bool allowStart = true;                            ///< the press is still to come

    /// The ride may start by itself at once when the tutorial is not to show.
    void Awake() override;
    /// Hides the caption.
    void Start() override;
    /// Presses start once the tutorial lets it.
    void FixedUpdate() override;
};

}  // namespace game
