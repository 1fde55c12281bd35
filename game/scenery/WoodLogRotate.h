#pragma once
// A wooden log lying across the road: however it was placed, each time it is shown it lies
// turned 90 degrees about the vertical, across the lane.

#include "engine/core/Component.h"

namespace game {

class WoodLogRotate : public engine::Component {
  public:
    void OnEnable() override;
};

}  // namespace game
