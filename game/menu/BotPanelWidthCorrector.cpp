#include "game/menu/BotPanelWidthCorrector.h"

#include "engine/render/Screen.h"
#include "engine/ui/Widget.h"

namespace game {

void BotPanelWidthCorrector::Awake() {
    const int height = engine::render::Screen::height();
    if (!butonsPanel_T || height <= 0) return;
    const float aspect =
        static_cast<float>(engine::render::Screen::width()) / static_cast<float>(height);
    const float scale = aspect / kDesignAspect * butonsPanel_T->scale;
    for (engine::ui::Widget* widget :
         {butonsPanel_T, bgSprite_T, leftBgSprite_T, rightBgSprite_T, bg_0_Sprite_T}) {
        if (widget) widget->scale = scale;
    }
}

}  // namespace game
