#pragma once
// On each exit trigger of a segment (added by its TrackObject): once the rider has left
// the trigger, the segment goes back to its pool after timer seconds, unless the rider has
// crashed by then, so that the road stays as it was under a crashed rider. Leaving a fork
// branch's exit at once returns the branches not taken.

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

namespace game {

class PlayerControls;
class TrackObject;

class destroyself : public engine::Component {
  public:
    engine::GameObject* player = nullptr;  ///< the rider; found by name "Player" at start
    TrackObject* t = nullptr;              ///< the segment this trigger belongs to
    float timer = 5.0f;                    ///< seconds until the segment goes back to its pool
    int id = 0;                            ///< the fork branch this trigger ends

    void Start() override;
    void OnTriggerExit(engine::Collider& other) override;

  private:
    engine::Routine ReturnSegmentLater();

    PlayerControls* rider_ = nullptr;
};

}  // namespace game
