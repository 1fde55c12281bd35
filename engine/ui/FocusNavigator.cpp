#include "engine/ui/FocusNavigator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/input/GamepadKeys.h"
#include "engine/input/PlatformInput.h"
#include "engine/render/Canvas.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
namespace {

bool IsUnder(const GameObject& object, const GameObject& ancestor) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        if (&t->gameObject() == &ancestor) return true;
    }
    return false;
}

bool Pressed(const InputState& keys, SDL_Keycode key, SDL_GameControllerButton padButton) {
    return keys.GetKeyDown(key) || keys.GetKeyDown(GamepadKey(padButton));
}

}  // namespace

void FocusNavigator::Reset() {
    controls_.clear();
    focused_ = nullptr;
    scope_ = nullptr;
}

void FocusNavigator::Forget(const Selectable& control) {
    if (focused_ == &control) focused_ = nullptr;
}

void FocusNavigator::Navigate(const std::vector<Selectable*>& selectables) {
    FocusScope* scope = FocusScope::Leading();
    if (scope != scope_) {
        focused_ = nullptr;
        scope_ = scope;
    }
    if (!scope) return;
    Gather(*scope, selectables);
    if (std::find(controls_.begin(), controls_.end(), focused_) == controls_.end()) {
        focused_ = nullptr;
        if (scope->firstSelected) {
            auto* first = scope->firstSelected->GetComponent<Selectable>();
            if (std::find(controls_.begin(), controls_.end(), first) != controls_.end())
                focused_ = first;
        }
        if (!focused_ && !controls_.empty()) focused_ = controls_.front();
    }
    const PlatformInput* input = PlatformInput::Current();
    if (!focused_ || !input) return;
    const InputState& keys = input->state();
    if (Pressed(keys, SDLK_UP, SDL_CONTROLLER_BUTTON_DPAD_UP)) Move(Direction::Up);
    if (Pressed(keys, SDLK_DOWN, SDL_CONTROLLER_BUTTON_DPAD_DOWN)) Move(Direction::Down);
    if (Pressed(keys, SDLK_LEFT, SDL_CONTROLLER_BUTTON_DPAD_LEFT)) Move(Direction::Left);
    if (Pressed(keys, SDLK_RIGHT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT)) Move(Direction::Right);
    if (keys.GetKeyDown(SDLK_RETURN) || keys.GetKeyDown(SDLK_KP_ENTER) ||
        Pressed(keys, SDLK_SPACE, SDL_CONTROLLER_BUTTON_A)) {
        GameObject& target = focused_->gameObject();
        PointerEvents::Press(target, true);
        PointerEvents::Press(target, false);
        PointerEvents::Click(target);
    }
}

void FocusNavigator::Gather(const FocusScope& scope, const std::vector<Selectable*>& selectables) {
    controls_.clear();
    for (Selectable* control : selectables) {
        const GameObject& object = control->gameObject();
        if (!object.activeInHierarchy() || !control->isActiveAndEnabled() ||
            !control->interactable() || !control->navigable || !IsUnder(object, scope.gameObject()))
            continue;
        controls_.push_back(control);
    }
}

glm::vec2 FocusNavigator::CenterOf(const Selectable& control) {
    const Widget* widget = control.gameObject().GetComponent<Widget>();
    return widget ? widget->rect().center() : glm::vec2(0.0f);
}

void FocusNavigator::Move(Direction direction) {
    // The nearest control whose centre lies that way; straying sideways costs twice as much
    // as going ahead, so a column or a row is followed before a diagonal is taken.
    const glm::vec2 from = CenterOf(*focused_);
    const glm::vec2 ahead = direction == Direction::Up     ? glm::vec2(0, -1)
                            : direction == Direction::Down ? glm::vec2(0, 1)
                            : direction == Direction::Left ? glm::vec2(-1, 0)
                                                           : glm::vec2(1, 0);
    Selectable* best = nullptr;
    float bestCost = std::numeric_limits<float>::max();
    for (Selectable* control : controls_) {
        if (control == focused_) continue;
        const glm::vec2 offset = CenterOf(*control) - from;
        const float along = offset.x * ahead.x + offset.y * ahead.y;
        if (along < 1.0f) continue;
        const float across = std::abs(offset.x * ahead.y - offset.y * ahead.x);
        const float cost = along + 2.0f * across;
        if (cost < bestCost) {
            bestCost = cost;
            best = control;
        }
    }
    if (best) focused_ = best;
}

void FocusNavigator::DrawMark() {
    if (!focused_ || !scope_) return;
    const Widget* widget = focused_->gameObject().GetComponent<Widget>();
    if (!widget || !focused_->gameObject().activeInHierarchy()) return;
    const Rect r = widget->rect();
    const float w = scope_->ringWidth;
    const glm::vec4 c = scope_->ringColor;
    render::Canvas& canvas = render::Canvas::Current();
    canvas.DrawRect({{r.min.x - w, r.min.y - w}, {r.max.x + w, r.min.y}, c});
    canvas.DrawRect({{r.min.x - w, r.max.y}, {r.max.x + w, r.max.y + w}, c});
    canvas.DrawRect({{r.min.x - w, r.min.y}, {r.min.x, r.max.y}, c});
    canvas.DrawRect({{r.max.x, r.min.y}, {r.max.x + w, r.max.y}, c});
}

}  // namespace engine::ui
