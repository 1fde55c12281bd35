#pragma once
// The mirror camera's refresh: it draws the road behind into the mirrors on every second
// frame only, which halves its cost and still looks live. Sits on the mirror camera's object.

#include "engine/core/Component.h"

namespace engine::render {
class Camera;
}

namespace game {

class RearMirrors : public engine::Component {
  public:
    engine::render::Camera* target = nullptr;  ///< the mirror camera
    bool takeImage = true;                     ///< flips every frame

    /// Each frame the camera is switched the other way: off on the first frame, on the next.
    void Update() override;
};

}  // namespace game
