#pragma once
// A volume around a roadside actor that only the rider's body reaches (layer RiderSense):
// the actor's components run while the rider is inside it and sleep, disabled, while the
// rider is out, so an actor far down the road or left behind costs no frame, step or
// animation work. The volume must reach further than any distance the actor reacts to, so
// that the actor has seen the rider leave before it falls asleep.
//
// Asleep from the start. Deactivated with its segment it falls asleep as well, since the
// physics reports no exit for a volume switched off; placed again, it wakes when the rider
// comes in.

#include <vector>

#include "engine/core/Component.h"

namespace game {

class WakeZone : public engine::Component {
  public:
    /// The actor's components that sleep while the rider is away (its script, its animator).
    std::vector<engine::Component*> sleepers;

    bool awake() const { return awake_; }
    /// Wakes or lulls the sleepers; for a zone without a volume of its own (RoadsideWaker).
    void SetAwake(bool awake);

    void Awake() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

  private:
    bool awake_ = true;  ///< so that the first SetAwake(false) reaches every sleeper
};

}  // namespace game
