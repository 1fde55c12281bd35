#include "engine/ui/Sprite.h"

#include "engine/ui/SpriteAtlas.h"

namespace engine::ui {

render::CanvasRect SpriteRect(const Rect& rect, const std::string& spriteName,
                              const glm::vec4& color) {
    render::CanvasRect out;
    out.min = rect.min;
    out.max = rect.max;
    out.color = color;
    if (!spriteName.empty()) {
        if (const SpriteFrame* frame = SpriteAtlas::Current().Find(spriteName)) {
            out.texture = frame->texture;
            out.uv = frame->uv;
        }
    }
    return out;
}

void Sprite::Draw(render::Canvas& canvas) const {
    if (fillAmount <= 0.0f) return;
    render::CanvasRect drawn =
        FillRect(SpriteRect(rect(), spriteName, DrawColor(color)), fillAmount, fillDirection);
    drawn.rotation = rotation;
    canvas.DrawRect(drawn);
}

}  // namespace engine::ui
