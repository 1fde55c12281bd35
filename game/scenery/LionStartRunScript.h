#pragma once
// The lion by the start road: StartRun (an animation event of its rest) sets it running
// ("StartRun"); 0.3 s later it turns about, by 170 degrees over 1/1.8 s, 0.8 s after the call
// it runs towards moveTarget (a sibling; the whole way would take 1/0.6 s) and 2 s after the
// call it is gone. Times are the game clock's.

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace engine {
class Transform;
}
namespace engine::render {
class Animator;
}

namespace game {

class LionStartRunScript : public engine::Component {
  public:
    static constexpr float kTurnDegrees = 170.0f;
    static constexpr float kTurnDelay = 0.3f;  ///< s after StartRun
    static constexpr float kRunDelay = 0.8f;   ///< s after StartRun
    static constexpr float kGoneDelay = 2.0f;  ///< s after StartRun
    static constexpr float kTurnRate = 1.8f;   ///< of the turn per second
    static constexpr float kRunRate = 0.6f;    ///< of the way per second

    engine::render::Animator* animator = nullptr;  ///< the lion's
    engine::Transform* lionTransform = nullptr;    ///< the lion that turns, runs and goes
    engine::Transform* moveTarget = nullptr;       ///< where it runs to, beside it (+z of both)
    glm::vec3 startRot{0.0f};                      ///< local Euler degrees as it starts to turn
    glm::vec3 finishRot{0.0f};                     ///< the same, turned about
    glm::vec3 startPos{0.0f};                      ///< local position as it starts to run
    glm::vec3 finishPos{0.0f};                     ///< moveTarget's local position
    bool allowRotation = false;
    bool allowMovement = false;
    float startRotTime = 0.0f;  ///< game clock, s
    float startMovTime = 0.0f;  ///< game clock, s

    void Start() override;
    void Update() override;

    void StartRun();
    void AllowRot();
    void AllowMov();
    void DeactivateLion();
};

}  // namespace game
