#include "game/menu/ScrollBarForeground2.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"

namespace game {

void ScrollBarForeground2::Start() {
    curSprite = GetComponent<engine::ui::Sprite>();
}

void ScrollBarForeground2::Update() {
    const float value = scrollBar->value();
    if (curSprite) curSprite->fillAmount = 1.0f - value;
    if (thumb) thumb->position = {kThumbX, kThumbTravel * value + kThumbTop};
}

}  // namespace game
