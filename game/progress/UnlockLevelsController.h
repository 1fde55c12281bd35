#pragma once
// Keeps the locations page's desert and city buttons in step with their flags and the money,
// each frame while that page is showing: an open location shows its icon, presses with the
// press-scale effect and hides its unlock button; a locked one shows its locked icon, does
// not scale, and its unlock button can be clicked only from its price up.

#include "engine/core/Component.h"
#include "game/progress/LocationUnlocks.h"

namespace engine::ui {
class Button;
class ButtonScale;
class Sprite;
}  // namespace engine::ui

namespace game {

/// What this page needs of the main menu's controller: whether the locations page shows.
/// The controller, a library above this one, carries it as its own field.
struct LocationsMenuState {
    bool isLocationsMenuActive = false;
};

class UnlockLevelsController : public engine::Component {
  public:
    LocationsMenuState* mainMenuUIController = nullptr;
    /// The location buttons; each one's first child is the sprite showing its icon.
    engine::ui::Button* desertModeBtn = nullptr;
    engine::ui::Button* cityModeBtn = nullptr;
    engine::ui::ButtonScale* desertBtnScale = nullptr;  ///< found before the first frame
    engine::ui::ButtonScale* cityBtnScale = nullptr;    ///< found before the first frame
    engine::ui::Button* unlockDesertModeBtn = nullptr;
    engine::ui::Button* unlockCityModeBtn = nullptr;

    void Start() override;
    void Update() override;

  private:
    struct Row {
        const LocationUnlock& location;
        engine::ui::Sprite* icon;
        engine::ui::ButtonScale* scale;
        engine::ui::Button* unlockButton;
    };
    static void Show(const Row& row);

    engine::ui::Sprite* desertIcon_ = nullptr;
    engine::ui::Sprite* cityIcon_ = nullptr;
};

}  // namespace game
