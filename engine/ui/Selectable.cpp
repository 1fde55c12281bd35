#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiPass.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

void Selectable::SetInteractable(bool interactable) {
    interactable_ = interactable;
    if (!interactable) OnPress(false);
    RefreshLook();
}

void Selectable::OnDisable() {
    OnPress(false);
    hovered_ = false;
    RefreshLook();
}

void Selectable::OnDestroy() {
    // Gone at the end of the frame, before the next frame's layout could move the focus on.
    UiPass::Get().Forget(*this);
}

void Selectable::OnPress(bool pressed) {
    if (pressed == pressed_) return;
    pressed_ = pressed;
    RefreshLook();
    OnPressChanged(pressed);
}

void Selectable::OnHover(bool over) {
    hovered_ = over;
    RefreshLook();
}

Widget* Selectable::widget() {
    // Found on first use: the widget may be added to the object after this component.
    if (!widget_) widget_ = GetComponent<Widget>();
    return widget_;
}

void Selectable::RefreshLook() {
    Widget* w = widget();
    if (!w) return;
    if (!interactable_) {
        w->tint = disabledTint;
    } else if (pressed_) {
        w->tint = pressedTint;
    } else if (hovered_) {
        w->tint = hoverTint;
    } else {
        w->tint = glm::vec4(1.0f);
    }
}

}  // namespace engine::ui
