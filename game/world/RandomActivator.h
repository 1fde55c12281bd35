#pragma once
// Shows each of a segment's props by a coin toss each time the segment is placed, so a reused
// segment looks a little different every time. Switched off, it shows them all.

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class RandomActivator : public engine::Component {
  public:
    std::vector<engine::GameObject*> roadObstacles;  ///< the props tossed for

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
