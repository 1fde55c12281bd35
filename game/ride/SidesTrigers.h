#pragma once
// One of the three trigger volumes around the rider (left, right, ahead). It tells the rider
// when a traffic car or a road-side object, border walls included, is beside or right in
// front of the bike; the steering stops turning into that side, the wall scrape throws its
// sparks on that side, and a car ahead keeps the rider from being pushed out sideways.
// The volume does not count what is inside: the first thing to leave clears the flag.

#include "engine/core/Component.h"

namespace game {

class PlayerControls;

enum class TriggerType : int {
    LeftTrigger = 0,
    RightTrigger = 1,
    FrontTrigger = 2,
};

class SidesTrigers : public engine::Component {
  public:
    PlayerControls* playerControls = nullptr;  ///< the rider
    TriggerType triggerType = TriggerType::LeftTrigger;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

  private:
    void SetFlag(const engine::Collider& other, bool touching);
};

}  // namespace game
