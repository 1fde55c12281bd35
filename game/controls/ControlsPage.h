#pragma once
// The Controls page as a whole, a panel over whatever opened it (the settings page): it has
// its own FocusScope, so the keyboard and a pad work it, and Back, Escape or the pad's B close
// it (Escape while a capture waits only ends the capture). Built by
// game::content::BuildControlsPanel.

#include <functional>

#include "engine/core/Component.h"

namespace game::controls {

class BindingControls;
class SteeringControls;

class ControlsPage : public engine::Component {
  public:
    BindingControls* bindings = nullptr;
    SteeringControls* steering = nullptr;
    /// Called when the page closes, for the page that opened it to take the focus back.
    std::function<void()> onClose;

    void Open();
    void Close();
    void Update() override;
    /// The page is open, or closed in this frame: the key that closed it (Escape, B) is not
    /// also a step back for the page beneath.
    bool HoldsTheKeys() const;

  private:
    long long openedAt_ = -1;
    long long closedAt_ = -1;
};

}  // namespace game::controls
