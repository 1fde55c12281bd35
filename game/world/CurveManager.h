#pragma once
// The road's curves and hills. The road is straight in the world; its drawing bends: every
// world material moves a point by "_QOffset" times the square of its depth over "_Dist"
// (engine/render/RoadBendGlsl.h). This controller writes both each riding frame, and every
// currentchangefreq seconds (between ChangeFrequencyMin and ChangeFrequencyMax) picks a new
// random bend between QOffsetMin and QOffsetMax, towards which the bend in force eases at
// speed per second, so one bend flows into the next without a jump.
//
// In the camera's frame: x of the bend swings the far road to the rider's right (positive) or
// left, y lifts it into a hill ahead (positive) or drops it behind a crest (negative). The first
// interval eases from the random start towards no bend, since nextOffset starts at zero.
//
// While the rider is not riding (paused, stopped, crashed) the bend stands still. The bend
// belongs to the ride: when the controller goes, the road is drawn straight again, so the
// menus after a ride are not drawn bent.

#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class PlayerControls;

class CurveManager : public engine::Component {
  public:
    glm::vec4 QOffsetMin{0.0f};  ///< lowest bend, per component (units at depth Distance)
    glm::vec4 QOffsetMax{0.0f};  ///< highest bend, per component
    float Distance = 100.0f;     ///< "_Dist": depth at which a point moves by one bend (units)
    float ChangeFrequencyMax = 15.0f;      ///< longest time between bend changes (s)
    float ChangeFrequencyMin = 5.0f;       ///< shortest time between bend changes (s)
    float timer = 0.0f;                    ///< riding time since the last change (s)
    float currentchangefreq = 0.0f;        ///< length of this interval (s); drawn at start
    glm::vec4 currentOffset{0.0f};         ///< the bend in force; random at start
    glm::vec4 nextOffset{0.0f};            ///< the bend eased towards
    float speed = 1.0f;                    ///< share of the way to nextOffset covered per second
    engine::GameObject* Player = nullptr;  ///< the rider's object; found by name "Player"
    PlayerControls* p = nullptr;           ///< the rider

    /// Finds the rider, draws the first interval and bend, and draws the road with it.
    void Start() override;
    /// Counts the interval, picks the next bend when it is over, eases towards it.
    void Update() override;
    /// Draws the road straight again.
    void OnDestroy() override;

    /// A bend drawn between QOffsetMin and QOffsetMax, component by component.
    glm::vec4 RandomBend() const;

  private:
    void WriteShaderParameters() const;
};

}  // namespace game
