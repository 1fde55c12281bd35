#include "engine/ui/PointerRouter.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Canvas.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

GameObject* PointerRouter::TargetAt(const std::vector<Widget*>& widgets, glm::vec2 point) {
    for (auto it = widgets.rbegin(); it != widgets.rend(); ++it) {
        const Widget& w = **it;
        // Fully faded widgets (a menu faded out) let pointers through.
        if (!w.raycastTarget || !w.isActiveAndEnabled() || w.drawAlpha() <= 0.0f ||
            !w.rect().Contains(point))
            continue;
        return PointerEvents::TargetOf(w.gameObject());
    }
    return nullptr;
}

void PointerRouter::Route(const std::vector<Widget*>& widgets,
                          const std::vector<const GameObject*>& live) {
    // No finger, no mouse and nothing held or hovered: nothing to route or to forget.
    if (presses_.empty() && !hovered_ && Input::touchCount() == 0 && !Input::mousePresent()) return;
    auto isLive = [&](const GameObject* object) {
        return std::ranges::find(live, object) != live.end();
    };
    std::erase_if(presses_, [&](const Press& p) { return !isLive(p.target); });
    if (hovered_ && !isLive(hovered_)) hovered_ = nullptr;

    const render::Canvas& canvas = render::Canvas::Current();
    fingers_.clear();
    for (int i = 0; i < Input::touchCount(); ++i) {
        const Touch touch = Input::GetTouch(i);
        fingers_.push_back(touch.fingerId);
        const glm::vec2 point = canvas.WindowToVirtual(touch.position);
        auto held = std::ranges::find(presses_, touch.fingerId, &Press::fingerId);
        switch (touch.phase) {
            case TouchPhase::Began: {
                GameObject* target = TargetAt(widgets, point);
                if (held != presses_.end() || !target || !PointerEvents::Interactable(*target))
                    break;
                const bool first = !IsHeld(target);
                presses_.push_back({touch.fingerId, target});
                if (first) PointerEvents::Press(*target, true);
                PointerEvents::Move(*target, point);
                break;
            }
            case TouchPhase::Moved:
                if (held != presses_.end()) PointerEvents::Move(*held->target, point);
                break;
            case TouchPhase::Stationary:
                break;
            case TouchPhase::Ended:
                if (held != presses_.end()) {
                    const bool over = TargetAt(widgets, point) == held->target;
                    Release(static_cast<size_t>(held - presses_.begin()), over);
                }
                break;
        }
    }
    // A finger gone without an end (the input was reset) lets go without a click.
    for (size_t i = presses_.size(); i-- > 0;) {
        if (std::ranges::find(fingers_, presses_[i].fingerId) == fingers_.end()) Release(i, false);
    }
    RouteHover(widgets);
}

void PointerRouter::Reset() {
    presses_.clear();
    hovered_ = nullptr;
}

bool PointerRouter::IsHeld(const GameObject* target) const {
    return std::ranges::find(presses_, target, &Press::target) != presses_.end();
}

void PointerRouter::Release(size_t press, bool click) {
    GameObject* target = presses_[press].target;
    presses_.erase(presses_.begin() + static_cast<std::ptrdiff_t>(press));
    if (!IsHeld(target)) PointerEvents::Press(*target, false);
    if (click) PointerEvents::Click(*target);
}

void PointerRouter::RouteHover(const std::vector<Widget*>& widgets) {
    GameObject* over = nullptr;
    if (Input::mousePresent()) {
        over = TargetAt(widgets, render::Canvas::Current().WindowToVirtual(Input::mousePosition()));
    }
    if (over == hovered_) return;
    if (hovered_) PointerEvents::Hover(*hovered_, false);
    hovered_ = over;
    if (hovered_) PointerEvents::Hover(*hovered_, true);
}

}  // namespace engine::ui
