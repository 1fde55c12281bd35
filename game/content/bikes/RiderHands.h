#pragma once
// The rider's hands on the grips, moved by the rider's animator parameters: the right hand
// rolls the throttle open while "StartAcceleration" is set and back when it clears; the left
// hand pulls the clutch for a gear change when "StartGearChange" is set, and clears the
// parameter itself once the hand is back on the grip.

namespace engine::render {
class Animator;
}

namespace game::content {

/// Adds the throttle clips to the animator of the right hand (on the hand's own object).
void AddThrottleClips(engine::render::Animator& rightHand);
/// Adds the gear-change clip and its end handler to the animator of the left hand.
void AddGearChangeClips(engine::render::Animator& leftHand);

}  // namespace game::content
