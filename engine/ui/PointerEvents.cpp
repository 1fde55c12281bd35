#include "engine/ui/PointerEvents.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {
namespace {
std::vector<PointerHandler*> HandlersOf(const GameObject& object) {
    std::vector<PointerHandler*> out;
    for (const auto& component : object.components()) {
        if (!component->isActiveAndEnabled())
            continue;
        if (auto* handler = dynamic_cast<PointerHandler*>(component.get()))
            out.push_back(handler);
    }
    return out;
}

template <class Call>
void Deliver(GameObject& object, bool evenIfNotInteractable, Call call) {
    if (!evenIfNotInteractable && !PointerEvents::Interactable(object))
        return;
    // Collected first: a handler may add or remove components.
    for (PointerHandler* handler : HandlersOf(object))
        call(*handler);
}
}  // namespace

bool PointerEvents::HasHandlers(const GameObject& object) {
    return !HandlersOf(object).empty();
}

GameObject* PointerEvents::TargetOf(GameObject& hit) {
    for (Transform* t = &hit.transform(); t; t = t->parent()) {
        if (HasHandlers(t->gameObject()))
            return &t->gameObject();
    }
    return nullptr;
}

bool PointerEvents::Interactable(const GameObject& object) {
    const Selectable* selectable = object.GetComponent<Selectable>();
    return !selectable || selectable->interactable();
}

void PointerEvents::Press(GameObject& object, bool pressed) {
    Deliver(object, !pressed, [&](PointerHandler& h) { h.OnPress(pressed); });
}

void PointerEvents::Click(GameObject& object) {
    Deliver(object, false, [](PointerHandler& h) { h.OnClick(); });
}

void PointerEvents::Hover(GameObject& object, bool over) {
    Deliver(object, !over, [&](PointerHandler& h) { h.OnHover(over); });
}

void PointerEvents::Move(GameObject& object, glm::vec2 point) {
    Deliver(object, false, [&](PointerHandler& h) { h.OnPointerMove(point); });
}

}  // namespace engine::ui
