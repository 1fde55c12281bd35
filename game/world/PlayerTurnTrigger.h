#pragma once
// On a trigger volume of a segment that ends in a turn: the segment asks for its successor
// only once the rider has come within CreateNextTrackDistanceCheck of this trigger, so the
// road beyond a turn is laid only when the rider is about to take it.
//
// A two-sided turn (type Both) needs its left and right targets: one without them is a fault
// of the segment's template, logged once each time the rider rides into it.

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class TrackObject;

class PlayerTurnTrigger : public engine::Component {
  public:
    enum class Type : int {
        Both = 0,
        Right = 1,
        Left = 2,
    };

    TrackObject* TrackObjectScript = nullptr;  ///< the segment whose successor this releases
    bool UseCustomTargets = false;             ///< LeftTarget and RightTarget are given
    engine::Transform* LeftTarget = nullptr;   ///< where a left turn leads
    engine::Transform* RightTarget = nullptr;  ///< where a right turn leads
    /// Rider distance to this trigger that releases the successor (units).
    float CreateNextTrackDistanceCheck = 10.0f;
    Type type = Type::Left;                ///< the turn's direction
    bool canrotate = false;                ///< the rider is inside the trigger
    engine::GameObject* player = nullptr;  ///< the rider; found by name "Player"

    /// Finds the rider and puts this trigger where ray casts do not see it.
    void Start() override;
    /// Releases the successor once the rider is near.
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace game
