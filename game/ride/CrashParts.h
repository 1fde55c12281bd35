#pragma once
// What a motorbike template adds for the rider's crashes, in one call, so the templates
// only say where the bike is: the contact component with its sounds, the wall-scrape loop
// and the sparks on both sides, the three side trigger volumes, the camera's collider and
// flight for the crash throw and the head-on crash's jolt.

namespace engine {
class BoxCollider;
class GameObject;
}  // namespace engine

namespace game {

class CheckDeathReservCollider;
class PlayerControls;

/// Adds the crash parts to the rider's object bike. Before the call the rider must have its
/// camera (CameraObject), its wheelie pivot (bikeAndCam_T), its one-shot audio source, its
/// handlebar and its physics body;
/// body is the rider's solid collider on bike itself (the contacts go to the components of
/// the collider's object), in bike's own axes (+x the rider's right, +z ahead).
/// bikeSkin is the visible bike model, hidden in a crash.
///   children of bike: "LeftTrigger", "RightTrigger", "FrontTrigger" (layer 2 triggers),
///     "SideBoardsScrapeAudio" (off), "CollisionSparksRight", "CollisionSparksLeft" (off);
///   on the camera: a disabled box collider, the body it becomes in a crash, and its flight
///   (CrashCameraFlight, off); on bike: the head-on crash's jolt (HeadOnJolt, off).
CheckDeathReservCollider& AddCrashParts(engine::GameObject& bike, PlayerControls& rider,
                                        engine::BoxCollider& body, engine::GameObject& bikeSkin);

}  // namespace game
