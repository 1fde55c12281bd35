#pragma once
// The base of the widgets a player presses (Button, Toggle, Slider): the interactable
// flag and the looks that go with it. The look tints the widget on the same object:
// pressed over hovered over normal; a widget that is not interactable shows the disabled
// tint and takes no presses or clicks.

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"

namespace engine::ui {

class Widget;

class Selectable : public Component, public PointerHandler {
  public:
    glm::vec4 hoverTint{0.92f, 0.92f, 0.92f, 1.0f};
    glm::vec4 pressedTint{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 disabledTint{0.6f, 0.6f, 0.6f, 0.5f};
    /// Reached by the keyboard's and the gamepad's focus (FocusScope); off for controls that
    /// keys work directly, such as the ride's pedals.
    bool navigable = true;

    bool interactable() const { return interactable_; }
    /// Turning it off also ends a press in progress (without a click).
    void SetInteractable(bool interactable);
    bool pressed() const { return pressed_; }
    bool hovered() const { return hovered_; }

    void Start() override { RefreshLook(); }
    void OnDisable() override;
    void OnDestroy() override;
    void OnPress(bool pressed) override;
    void OnHover(bool over) override;

  protected:
    /// The widget on this object; nullptr when it has none.
    Widget* widget();
    /// Called when the pressed state changes.
    virtual void OnPressChanged(bool /*pressed*/) {}

  private:
    void RefreshLook();

    Widget* widget_ = nullptr;
    bool interactable_ = true;
    bool pressed_ = false;
    bool hovered_ = false;
};

}  // namespace engine::ui
