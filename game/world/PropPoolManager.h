#pragma once
// The shared pools of roadside props (on the object tagged "PoolManager") that the
// obstacle seeders of all segments draw from. Props are cloned up front and then reused
// through their active flag, never destroyed.

#include <vector>

#include "engine/core/Component.h"
#include "game/world/poolObstacle.h"

namespace game {

class PropPoolManager : public engine::Component {
  public:
    std::vector<poolObstacle> pObstacle;  ///< one pool per prop kind

    /// Makes each kind's clones, inactive, as children of this object.
    void Start() override;
};

}  // namespace game
