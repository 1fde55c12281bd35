#pragma once
// A location's sky, air and sun, carried by its world generator: when the generator is
// cloned for the ride it sets the render settings and the sun's colour and strength, so each
// location reads as its own place at a glance (the sun's angle is the scene set-up's).

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace engine::render {
class Light;
}

namespace game {

struct LocationAir {
    glm::vec3 skyTopColor{0.22f, 0.50f, 0.90f};
    glm::vec3 skyHorizonColor{0.78f, 0.87f, 0.97f};  ///< the fog fades into it too
    float fogStartDistance = 90.0f;                  ///< from the camera (units)
    float fogEndDistance = 520.0f;                   ///< where only fog is left (units)
    glm::vec3 ambientLight{0.55f, 0.58f, 0.65f};
    glm::vec3 sunColor{1.0f, 0.96f, 0.88f};
    float sunIntensity = 0.8f;
};

class LocationLook : public engine::Component {
  public:
    LocationAir air;
    engine::render::Light* sun = nullptr;  ///< the scene's sun; none leaves the sun as it is

    void Awake() override;
};

}  // namespace game
