#pragma once
// Removes its own object when an animation event or a button calls it.

#include "engine/core/Component.h"

namespace game {

class DestroyMe : public engine::Component {
  public:
    void DestroySelf();
};

}  // namespace game
