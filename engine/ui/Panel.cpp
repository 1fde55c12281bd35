#include "engine/ui/Panel.h"

#include "engine/render/Canvas.h"

namespace engine::ui {

void Panel::Draw(render::Canvas& canvas) const {
    const glm::vec4 c = DrawColor(color);
    if (c.a <= 0.0f)
        return;
    render::CanvasRect background;
    background.min = rect().min;
    background.max = rect().max;
    background.color = c;
    canvas.DrawRect(background);
}

}  // namespace engine::ui
