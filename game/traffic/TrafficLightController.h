#pragma once
// A two-lamp traffic light prop: red when it comes into the scene, green 4.6 s later. It is
// scenery only; the cars do not obey it.

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class TrafficLightController : public engine::Component {
  public:
    static constexpr float kRedSeconds = 4.6f;

    engine::GameObject* redTrafficLight_GO = nullptr;
    engine::GameObject* greenTrafficLight_GO = nullptr;

    void OnEnable() override;
    /// Back to red, and the pending switch to green is called off.
    void OnDisable() override;
    void ShowGreenLight();
};

}  // namespace game
