#include "engine/ui/ProgressBar.h"

#include "engine/ui/Sprite.h"

namespace engine::ui {

void ProgressBar::Draw(render::Canvas& canvas) const {
    if (DrawColor(backgroundColor).a > 0.0f)
        canvas.DrawRect(SpriteRect(rect(), spriteName, DrawColor(backgroundColor)));
    if (value > 0.0f)
        canvas.DrawRect(
            FillRect(SpriteRect(rect(), spriteName, DrawColor(color)), value, fillDirection));
}

}  // namespace engine::ui
