#pragma once
// On the enter trigger of a segment (added by its TrackObject): the rider entering a fork
// branch makes it the branch taken, free to ask for its own successor.

#include "engine/core/Component.h"

namespace game {

class TrackObject;

class TriggerEnter : public engine::Component {
  public:
    TrackObject* t = nullptr;  ///< the segment this trigger belongs to

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
