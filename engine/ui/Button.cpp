#include "engine/ui/Button.h"

namespace engine::ui {

void Button::OnClick() {
    if (onClick)
        onClick();
}

void Button::OnPressChanged(bool pressed) {
    if (onPress)
        onPress(pressed);
}

}  // namespace engine::ui
