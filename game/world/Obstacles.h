#pragma once
// One obstacle kind of a seeder (TrackObstacle) and its placement steps.

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Prefab.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

/// The marker's local coordinate set to 0 before the placement steps.
enum class transenum : int {
    X = 0,
    Y = 1,
    Z = 2,
    None = 3,
};

/// One placement step applied to the seeder's working marker. id picks the step; each step
/// reads only its own fields.
struct Procedures {
    /// 0 up along the candidate's direction, 1 turn by rot, 2 move locally by add, 3 turn at
    /// random, 4 move locally at random, 5 look at rotaxis, 6 move in own axes at random,
    /// 7 move in own axes by TransformVector, 8 take rotatevector's rotation; others nothing.
    int id = 0;
    glm::vec3 rot{0.0f};                        ///< 1: Euler degrees, own axes
    engine::Transform* rotaxis = nullptr;       ///< 5: the point looked at
    glm::vec3 add{0.0f};                        ///< 2: added to the local position
    engine::Transform* rotatevector = nullptr;  ///< 8: whose world rotation is taken
    glm::vec3 Randomtransmin{0.0f};             ///< 6: own-axes move, lower bounds
    glm::vec3 Randomtransmax{1.0f};             ///< 6: upper bounds
    glm::vec3 RandomRotmin{0.0f};               ///< 3: Euler degrees, lower bounds
    glm::vec3 RandomRotmax{1.0f};               ///< 3: upper bounds
    glm::vec3 TransformVector{0.0f};            ///< 7: own-axes move
    glm::vec3 RandomPosmin{0.0f};               ///< 4: local move, lower bounds
    glm::vec3 RandomPosmax{1.0f};               ///< 4: upper bounds
};

/// One kind of obstacle a seeder places, with its weight and how it is placed.
struct Obstacles {
    std::vector<engine::GameObject*> poolTrack;  ///< the seeder's own clones of this kind
    engine::Prefab obstacle;                     ///< template of the kind
    int otherID = 0;           ///< entry of the shared prop pools used instead of own clones
    float probability = 1.0f;  ///< weight among the seeder's kinds
    /// No object of this kind is placed nearer than this to one the seeder placed (units).
    float sepdist = 2.0f;
    transenum trans = transenum::None;   ///< coordinate flattened before the steps
    std::vector<Procedures> procedures;  ///< placement steps, in order
};

}  // namespace game
