#pragma once
// The hazards on the road: a ford of water over some lanes that swallows a rider riding into
// it, sheds by the road whose sliding doors roll open as the rider comes, and wooden logs
// lying across a lane. Positions are in the parent's space (x = 0 the middle of the road,
// which runs along -z).

#include <glm/vec3.hpp>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game::content {

/// Water over the road from x0 to x1 (x0 < x1), length along it, centred on z.
engine::GameObject* AddWaterCrossing(engine::Transform& parent, float x0, float x1, float z,
                                     float length);

/// A shed at, its sliding door facing the road and the riders coming.
engine::GameObject* AddDoorShed(engine::Transform& parent, glm::vec3 at);

/// A log lying across the lane centred on at, whichever way it was placed.
engine::GameObject* AddWoodLog(engine::Transform& parent, glm::vec3 at);

}  // namespace game::content
