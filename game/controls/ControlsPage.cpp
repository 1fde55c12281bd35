#include "game/controls/ControlsPage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/controls/BindingControls.h"

namespace game::controls {

void ControlsPage::Open() {
    gameObject().SetActive(true);
    openedAt_ = engine::Time::frameCount();
}

void ControlsPage::Close() {
    gameObject().SetActive(false);
    closedAt_ = engine::Time::frameCount();
    if (onClose) onClose();
}

bool ControlsPage::HoldsTheKeys() const {
    return gameObject().activeInHierarchy() || closedAt_ == engine::Time::frameCount();
}

void ControlsPage::Update() {
    // The key that opened the page, or that a capture just took, is not also a way out.
    if (engine::Time::frameCount() == openedAt_ || bindings->busy()) return;
    if (engine::Input::GetKeyDown("Escape") || engine::Input::GetKeyDown("Gamepad B")) Close();
}

}  // namespace game::controls
