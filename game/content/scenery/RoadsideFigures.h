#pragma once
// The people by the road, each a ready actor: the desert's robed pedestrians, the city's
// pedestrians in their changing clothes, the warrior. Positions are in the parent's space,
// whose x = 0 runs down the middle of the road (a segment's space); a figure faces along the
// road (yaw 0 or 180) and leaps away from it when frightened. Their triggers reach into the
// nearest lane, so a rider passing close frightens them.

#include <glm/vec3.hpp>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game::content {

/// variant picks the robe's colour and the skin.
engine::GameObject* AddDesertPedestrian(engine::Transform& parent, glm::vec3 at, float yaw,
                                        int variant);
/// variant picks the skin and the hair; the clothes are drawn each time it comes into view.
engine::GameObject* AddCityPedestrian(engine::Transform& parent, glm::vec3 at, float yaw,
                                      int variant);
/// The warrior with spear and shield, facing yaw (towards the road, best).
engine::GameObject* AddWarrior(engine::Transform& parent, glm::vec3 at, float yaw);

}  // namespace game::content
