#pragma once
// What a motorbike template adds for the wheelie and the rider's visual effects, in one
// call: the wheelie's sounds and its held engine note, the drift's tyre smoke (behind the bike,
// and carried along beside it into the rider's view), the sun's glare that drifts with the
// lean, and the every-other-frame refresh of the mirrors.

namespace engine {
class GameObject;
}

namespace game {

class PlayerControls;

/// Adds the effects to the rider's object bike. Before the call the rider must have its
/// wheelie pivot (bikeAndCam_T, whose origin is the rear tyre's contact with the road) and
/// its drift sound object (brakesDriftSound); a mirror camera (rearMirrorsCamGO, with its
/// Camera), when the bike has mirrors. It sets the rider's rearUpSound, rearDownSound,
/// rearUpLoopAudioSource, lensFlareT and lensFlare. wheelbase: how far the front tyre's
/// contact is ahead of the rear one.
///   children of bike: "RearUpLoop" (off), "SunFlarePivot" with "LensFlare";
///   children of bikeAndCam_T: "DriftSmoke", "DriftSmokeAlong" (off);
///   children of brakesDriftSound: "DriftSmokeActivator", "DriftSmokeAlongActivator";
///   on the mirror camera: RearMirrors.
void AddRideEffects(engine::GameObject& bike, PlayerControls& rider, float wheelbase = 2.2f);

}  // namespace game
