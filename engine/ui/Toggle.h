#pragma once
// An on/off switch; a click flips it. Toggles sharing a group number other than 0 are
// radio buttons: turning one on turns the others off, and clicking the one that is on
// leaves it on. The checkmark object, when given, is shown while the toggle is on.

#include <functional>

#include "engine/ui/Selectable.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class Toggle : public Selectable {
  public:
    Toggle();
    ~Toggle() override;

    int group = 0;
    GameObject* checkmark = nullptr;
    std::function<void(bool on)> onChange;

    bool value() const { return value_; }
    /// Calls onChange when the value changes (also for group mates turned off).
    void SetValue(bool on);

    void Start() override;
    void OnClick() override;

  private:
    void ShowCheckmark();

    bool value_ = false;
};

}  // namespace engine::ui
