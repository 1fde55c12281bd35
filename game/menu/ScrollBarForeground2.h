#pragma once
// Dresses a scroll bar: its own sprite shows what is left below (filled to 1 - the bar's
// value) and the thumb rides down the bar with the value, tuned to the privacy page's bar.

#include "engine/core/Component.h"

namespace engine::ui {
class Slider;
class Sprite;
class Widget;
}  // namespace engine::ui

namespace game {

class ScrollBarForeground2 : public engine::Component {
  public:
    engine::ui::Slider* scrollBar = nullptr;
    engine::ui::Widget* thumb = nullptr;
    engine::ui::Sprite* curSprite = nullptr;  ///< this object's, found before the first frame

    /// The thumb's place over the bar's centre (virtual pixels, y down): at the top for 0,
    /// at the bottom for 1.
    static constexpr float kThumbX = 6.568817f;
    static constexpr float kThumbTravel = 333.7f;
    static constexpr float kThumbTop = -167.0f;

    void Start() override;
    void Update() override;
};

}  // namespace game
