#pragma once
// The animals by the desert road: camels that turn aside as the rider comes, and the lion
// resting by the start road that gets up and runs off into the dunes once the ride is on.
// Positions are in the parent's space (a segment's or the start road's: the road runs along
// -z, x = 0 its middle).

#include <glm/vec3.hpp>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game::content {

/// A camel standing at, chewing and looking about; it turns side-on whenever it wakes.
engine::GameObject* AddCamel(engine::Transform& parent, glm::vec3 at, float yaw);

/// The lion lying at, facing the road; when the rider is near it gets up, turns about and
/// runs runDistance away from the road, then is gone.
engine::GameObject* AddLion(engine::Transform& parent, glm::vec3 at, float runDistance);

}  // namespace game::content
