#pragma once
// The machines that stand by the road and roll out onto it as the rider comes near: a
// tractor, a forklift, a hand cart. Each is solid on the roadside layer, so riding into one
// ends the ride like any obstacle; a car brushing it only halts it a moment.

#include <glm/vec3.hpp>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game::content {

enum class MoverKind { Tractor, Forklift, Cart };

/// A mover at (in the parent's space, x = 0 the middle of the road), facing the road. Set
/// it out 12 units beyond the border: it rolls up to the road's edge as a rider goes by at
/// the slowest, and halts at the shoulder as a fast one does.
engine::GameObject* AddRoadsideMover(engine::Transform& parent, MoverKind kind, glm::vec3 at);

}  // namespace game::content
