#pragma once
// A light from its object's transform, shining along +z. The world has one sun (the
// brightest enabled directional light); point and spot lights light what is in range.

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace engine::render {

enum class LightType { Directional, Point, Spot };

class Light : public Component {
  public:
    LightType type = LightType::Directional;
    glm::vec3 color{1.0f, 0.96f, 0.88f};
    float intensity = 1.0f;
    float range = 10.0f;      ///< metres; point and spot lights fade to nothing there
    float spotAngle = 30.0f;  ///< full cone angle, degrees

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine::render
