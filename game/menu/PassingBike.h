#pragma once
// The splash's motorbike: each time it shows it rides from its start to its end point in
// duration seconds, easing off a little as it goes; the engine sound on it is placed in the
// world, so it is heard coming, passing the camera and going away.

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace game {

class PassingBike : public engine::Component {
  public:
    glm::vec3 from{0.0f};   ///< world position where it shows
    glm::vec3 to{0.0f};     ///< ... and where it has gone to
    float duration = 3.0f;  ///< seconds

    void OnEnable() override;
    void Update() override;

    /// Where the ride is after part (0..1) of its time: a steady ride that slows slightly
    /// towards its end.
    static float Progress(float part);

  private:
    float elapsed_ = 0.0f;
};

}  // namespace game
