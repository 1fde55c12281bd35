#pragma once
// Turns its object steadily about one of its own axes, like a wheel on a stand.

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace demo {

class Spinner : public engine::Component {
  public:
    glm::vec3 axis{1.0f, 0.0f, 0.0f};  ///< local
    float degreesPerSecond = 180.0f;

    void Update() override;
};

}  // namespace demo
