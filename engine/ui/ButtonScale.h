#pragma once
// Shrinks the widget on its object while it is pressed, so a tap feels pushed in. Runs on
// real time (menus work while the game is paused). Disabling the component switches the
// effect off and puts the widget back to its rest scale.

#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"

namespace engine::ui {

class Widget;

class ButtonScale : public Component, public PointerHandler {
  public:
    float pressedScale = 0.9f;  ///< of the rest scale
    float duration = 0.08f;     ///< seconds to go in or out fully

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnPress(bool pressed) override { pressed_ = pressed; }

  private:
    Widget* widget_ = nullptr;
    float restScale_ = 1.0f;
    float current_ = 1.0f;  ///< of the rest scale
    bool pressed_ = false;
};

}  // namespace engine::ui
