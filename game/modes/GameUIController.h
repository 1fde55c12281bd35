#pragma once
// The in-game HUD on the object "GUI_CONTROLLER": the references to its widgets and
// panels that the ride's components drive.

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}  // namespace engine
namespace engine::ui {
class Sprite;
}  // namespace engine::ui

namespace game {

class GameUIController : public engine::Component {
  public:
    GameUIController() = default;
    ~GameUIController() override;

    engine::GameObject* brakesDriftDangeurIcon = nullptr;  ///< warning shown while drifting
    engine::ui::Sprite* rearUpBtn_Sprite = nullptr;        ///< wheelie button, shows the charge
};

}  // namespace game
