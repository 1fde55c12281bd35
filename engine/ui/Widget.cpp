#include "engine/ui/Widget.h"

namespace engine::ui {

glm::vec2 AnchorPoint(Anchor anchor) {
    switch (anchor) {
        case Anchor::TopLeft:
            return {0.0f, 0.0f};
        case Anchor::Top:
            return {0.5f, 0.0f};
        case Anchor::TopRight:
            return {1.0f, 0.0f};
        case Anchor::Left:
            return {0.0f, 0.5f};
        case Anchor::Center:
        case Anchor::Stretch:
            return {0.5f, 0.5f};
        case Anchor::Right:
            return {1.0f, 0.5f};
        case Anchor::BottomLeft:
            return {0.0f, 1.0f};
        case Anchor::Bottom:
            return {0.5f, 1.0f};
        case Anchor::BottomRight:
            return {1.0f, 1.0f};
    }
    return {0.5f, 0.5f};
}

void Widget::Place(const Placement& parent) {
    placed_.scale = parent.scale * scale;
    placed_.alpha = parent.alpha * alpha;
    placed_.tint = parent.tint * tint;
    const glm::vec2 anchorAt = AnchorPoint(anchor);
    const glm::vec2 own = pivot.value_or(anchorAt);
    const glm::vec2 parentSize = parent.rect.size();
    const glm::vec2 placedSize =
        anchor == Anchor::Stretch ? parentSize * scale : LayoutSize() * placed_.scale;
    const glm::vec2 anchorPoint =
        parent.rect.min + (anchor == Anchor::Stretch ? own : anchorAt) * parentSize;
    const glm::vec2 pivotPoint = anchorPoint + position * parent.scale;
    placed_.rect.min = pivotPoint - own * placedSize;
    placed_.rect.max = placed_.rect.min + placedSize;
}

glm::vec4 Widget::DrawColor(const glm::vec4& c) const {
    glm::vec4 out = c * placed_.tint;
    out.a *= placed_.alpha;
    return out;
}

}  // namespace engine::ui
