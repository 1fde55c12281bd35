#pragma once
// Wakes the roadside actors of a segment as the rider comes near and lulls them as it goes:
// each frame it compares the rider's place with each actor's square wake zone, a few
// comparisons for the whole segment. A trigger volume for each actor would do the same
// through the physics, but every volume in the world costs the broadphase at every step
// against every car and every zone of the rider, asleep or not, which slowed the ride by
// more than the actors themselves.

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Transform;
}

namespace game {

class WakeZone;

class RoadsideWaker : public engine::Component {
  public:
    struct Zone {
        WakeZone* zone = nullptr;
        float halfWidth = 0.0f;  ///< of the square around the zone's object, along the ground
    };
    /// Filled as the segment is built; the zones are the segment's own.
    std::vector<Zone> zones;

    void Start() override;
    /// In the frame, not the physics step: an actor woken between steps has started before
    /// its trigger can report the rider, so its script has found what it plays its sounds on.
    void Update() override;

  private:
    const engine::Transform* rider_ = nullptr;
};

}  // namespace game
