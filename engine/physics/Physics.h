#pragma once
// The game's door to the physics world installed in the engine: gravity, the layer
// collision matrix and ray casts. With no world installed, queries find nothing and
// settings are not kept.

#include <cstdint>
#include <limits>
#include <optional>

#include <glm/vec3.hpp>

#include "engine/physics/RaycastHit.h"

namespace engine {

class Physics {
  public:
    static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    /// m/s²; (0, -9.81, 0) unless set.
    static glm::vec3 gravity();
    static void SetGravity(const glm::vec3& gravity);

    /// Stops (or restarts) contacts between objects on layers a and b (0..31).
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);

    /// Nearest hit along the ray within maxDistance (m) on a collider whose layer is in
    /// layerMask; triggers count, layer 2 never does. Fills hit and returns true on a hit.
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                        std::uint32_t layerMask, RaycastHit& hit);
    static std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                             float maxDistance = kInfinity,
                                             std::uint32_t layerMask = kAllLayers);
};

}  // namespace engine
