#pragma once
// A headlight: light thrown from its object's transform along +z through a rectangular
// frustum (field of view and aspect ratio), brightest at the centre, fading towards the
// edges and the far plane. Lit in the world shader like a spot light with a wide beam.

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace engine::render {

class Projector : public Component {
  public:
    float fieldOfView = 40.0f;   ///< vertical, degrees
    float aspectRatio = 2.0f;    ///< beam width over height
    float nearClipPlane = 0.1f;  ///< metres
    float farClipPlane = 40.0f;  ///< metres
    glm::vec3 color{1.0f, 0.95f, 0.8f};
    float intensity = 1.5f;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine::render
