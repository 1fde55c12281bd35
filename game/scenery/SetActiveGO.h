#pragma once
// Shows or hides an object when an animation event or a button calls it (a forklift let out
// once its warehouse door has slid open).

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class SetActiveGO : public engine::Component {
  public:
    engine::GameObject* target = nullptr;  ///< its own object when not given
    bool activate = true;                  ///< shown when set, hidden otherwise

    void SetActive();
};

}  // namespace game
