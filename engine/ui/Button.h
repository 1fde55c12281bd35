#pragma once
// A button: a click when a press ends over it, and the press itself for controls held down
// (throttle, brake). Needs a widget on the same object for its rect and its look.

#include <functional>

#include "engine/ui/Selectable.h"

namespace engine::ui {

class Button : public Selectable {
  public:
    std::function<void()> onClick;
    std::function<void(bool pressed)> onPress;  ///< true at the press, false when it ends

    void OnClick() override;

  protected:
    void OnPressChanged(bool pressed) override;
};

}  // namespace engine::ui
