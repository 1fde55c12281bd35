#pragma once
// A glow drawn over the picture where its object's position appears on screen (car
// lights, the sun), sized as a fraction of the screen height and faded out as it
// nears the screen's edges or gets far away.

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace engine::render {

class LensFlare : public Component {
  public:
    glm::vec3 color{1.0f, 0.9f, 0.7f};
    float brightness = 1.0f;      ///< scales the glow's size and strength
    float size = 0.15f;           ///< glow diameter as a fraction of the screen height
    float fadeDistance = 150.0f;  ///< metres where the glow has gone

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine::render
