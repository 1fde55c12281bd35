#pragma once
// The ride's view opens on its second frame. The first frame of a freshly built game scene is
// drawn before the ride has found its feet, and showed the sky with the rider's hands floating
// in it; so the rider's camera sees nothing (it stays the main camera, seeing no layer) and
// the HUD is switched off until the second frame's updates: the first frame is bare sky.

#include <cstdint>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace engine::render {
class Camera;
}
namespace engine::ui {
class UiRoot;
}

namespace game {

class ViewCurtain : public engine::Component {
  public:
    engine::render::Camera* view = nullptr;  ///< the rider's camera
    engine::ui::UiRoot* hud = nullptr;       ///< the HUD's widget tree

    /// Blinds the camera and switches the HUD off, before the first frame is drawn.
    void Start() override;
    /// On the second frame, gives both back and switches itself off.
    void Update() override;

  private:
    bool firstFrame_ = true;
    std::uint32_t cullingMask_ = 0;  ///< what the camera sees once the curtain opens
};

/// Adds the curtain to the rider's object: the rider's camera and the HUD "GUI_CONTROLLER",
/// found at its start.
ViewCurtain& AddViewCurtain(engine::GameObject& rider, engine::render::Camera& view);

}  // namespace game
