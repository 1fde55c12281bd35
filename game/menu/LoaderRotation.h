#pragma once
// The preloader's spinning icon: each physics step the picture turns by speed degrees a
// second (negative: clockwise, as a loading wheel turns).

#include "engine/core/Component.h"

namespace engine::ui {
class Sprite;
}

namespace game {

class LoaderRotation : public engine::Component {
  public:
    float speed = -150.0f;  ///< degrees a second, counter-clockwise positive

    void Start() override;
    void FixedUpdate() override;

  private:
    engine::ui::Sprite* icon_ = nullptr;  ///< the sprite on this object
};

}  // namespace game
