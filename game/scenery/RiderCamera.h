#pragma once
// The rider's camera, for the scenery that turns or moves with the rider's view.

namespace engine {
class Component;
class Transform;
}  // namespace engine

namespace game {

/// The camera of the rider named "Player"; a missing rider or camera is a fault of the
/// scene (RequiredLookup) and names asker.
engine::Transform& RiderCamera(const engine::Component& asker);

}  // namespace game
