#include "game/menu/LoaderRotation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Sprite.h"

namespace game {

void LoaderRotation::Start() {
    icon_ = gameObject().GetComponent<engine::ui::Sprite>();
}

void LoaderRotation::FixedUpdate() {
    // The widget's turn is kept on its sprite, which draws it clockwise-positive.
    if (icon_) icon_->rotation -= speed * engine::Time::fixedDeltaTime();
}

}  // namespace game
