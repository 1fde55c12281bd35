#include "engine/ui/Label.h"

#include <algorithm>

namespace engine::ui {

glm::vec2 Label::LayoutSize() const {
    if (size.x > 0.0f && size.y > 0.0f) return size;
    if (fontSize != measuredFontSize_ || bold != measuredBold_ || text != measuredText_) {
        measuredSize_ = render::Canvas::Current().MeasureText(text, fontSize, bold);
        measuredText_ = text;
        measuredFontSize_ = fontSize;
        measuredBold_ = bold;
    }
    return measuredSize_;
}

void Label::Draw(render::Canvas& canvas) const {
    if (text.empty()) return;
    const Rect& r = rect();
    const float lineHeight = fontSize * drawScale();
    const auto lines = static_cast<float>(std::ranges::count(text, '\n') + 1);
    render::CanvasText out;
    out.text = text;
    out.size = lineHeight;
    out.color = DrawColor(color);
    out.align = align;
    out.bold = bold;
    out.position.y = r.center().y - lines * lineHeight * 0.5f;
    switch (align) {
        case render::TextAlign::Left:
            out.position.x = r.min.x;
            break;
        case render::TextAlign::Center:
            out.position.x = r.center().x;
            break;
        case render::TextAlign::Right:
            out.position.x = r.max.x;
            break;
    }
    if (outlineColor.a > 0.0f && outlineWidth > 0.0f) DrawOutline(canvas, out);
    canvas.DrawText(out);
}

void Label::DrawOutline(render::Canvas& canvas, render::CanvasText& text) const {
    const glm::vec2 at = text.position;
    const glm::vec4 color = text.color;
    const float reach = outlineWidth * drawScale();
    const float diagonal = reach * 0.7071f;
    text.color = DrawColor(outlineColor);
    for (const glm::vec2 offset :
         {glm::vec2(reach, 0.0f), glm::vec2(-reach, 0.0f), glm::vec2(0.0f, reach),
          glm::vec2(0.0f, -reach), glm::vec2(diagonal, diagonal), glm::vec2(-diagonal, diagonal),
          glm::vec2(diagonal, -diagonal), glm::vec2(-diagonal, -diagonal)}) {
        text.position = at + offset;
        canvas.DrawText(text);
    }
    text.position = at;
    text.color = color;
}

}  // namespace engine::ui
