#pragma once
// The layers of the scenery's trigger volumes, and the rules of the layer matrix that keep
// them to the rider. The rider's solid body sits on the default layer (the motorbike
// templates leave it there); every other body of the ride is on a layer of its own (the
// traffic cars on 20, the thrown camera on 11) and the rider's own volumes (side triggers,
// traffic zones, score zones) are on 2, so these layers meet the rider's body and nothing else.

namespace game::scenery_layers {

/// The layer of the rider's solid body.
inline constexpr int RiderBody = 0;
/// Volumes that sense the rider coming by: a figure's fright trigger.
inline constexpr int RiderSense = 12;
/// The trigger of a hazard that ends the ride (the water). Apart from the sensing volumes, so
/// that either can be switched off without the other.
inline constexpr int RiderHazard = 13;

/// Sets the matrix for a scene with scenery: RiderSense and RiderHazard touch RiderBody only;
/// roadside objects (layer 9) never stop each other, so a roadside mover rolls over the low
/// border onto the road (the border walls and props have no bodies, so no other contact
/// changes).
void ApplySceneryContactRules();

}  // namespace game::scenery_layers
