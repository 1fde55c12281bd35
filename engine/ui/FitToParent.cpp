#include "engine/ui/FitToParent.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

float FitScale(glm::vec2 size, glm::vec2 room) {
    if (size.x <= 0.0f || size.y <= 0.0f) return 1.0f;
    return std::clamp(std::min(room.x / size.x, room.y / size.y), 0.0f, 1.0f);
}

void FitToParent::Update() {
    auto* widget = gameObject().GetComponent<Widget>();
    const Transform* parent = transform().parent();
    const Widget* room = parent ? parent->gameObject().GetComponent<Widget>() : nullptr;
    if (!widget || !room) return;
    widget->scale = FitScale(widget->size, room->rect().size());
}

}  // namespace engine::ui
