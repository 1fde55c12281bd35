#pragma once
// The part of a roadside actor that sleeps while the rider is far: the segment's
// RoadsideWaker wakes it when the rider comes within its reach and lulls it when the rider
// has gone, so an actor far down the road or left behind costs no frame, step or animation
// work. The reach must be further than any distance the actor reacts to, so that the actor
// has seen the rider leave before it falls asleep.
//
// Asleep from the start, and again whenever it is switched off with its segment.

#include <vector>

#include "engine/core/Component.h"

namespace game {

class WakeZone : public engine::Component {
  public:
    /// The actor's components that sleep while the rider is away (its script, its animator).
    std::vector<engine::Component*> sleepers;

    bool awake() const { return awake_; }
    /// Wakes or lulls the sleepers.
    void SetAwake(bool awake);

    void Awake() override;
    void OnDisable() override;

  private:
    bool awake_ = true;  ///< so that the first SetAwake(false) reaches every sleeper
};

}  // namespace game
