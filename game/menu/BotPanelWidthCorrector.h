#pragma once
// Fits the main menu's bottom button bar to the screen: laid out for a screen 1.498328 times
// as wide as it is high, the bar and its four backgrounds are scaled by the screen's aspect
// over that one when the menu is made, so the bar spans the screen's width on any screen.

#include "engine/core/Component.h"

namespace engine::ui {
class Widget;
}

namespace game {

class BotPanelWidthCorrector : public engine::Component {
  public:
    /// The aspect the bar is laid out for.
    static constexpr float kDesignAspect = 1.498328f;

    engine::ui::Widget* butonsPanel_T = nullptr;
    engine::ui::Widget* bgSprite_T = nullptr;
    engine::ui::Widget* leftBgSprite_T = nullptr;
    engine::ui::Widget* rightBgSprite_T = nullptr;
    engine::ui::Widget* bg_0_Sprite_T = nullptr;

    /// All five take the panel's scale times the screen's aspect over kDesignAspect.
    void Awake() override;
};

}  // namespace game
