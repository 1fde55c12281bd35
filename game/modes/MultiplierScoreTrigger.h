#pragma once
// The close-overtake zone carried with the rider (a trigger volume on a child of the
// rider). Each traffic car that enters it while the rider shows 100 or more in km/h is a
// close overtake: the rider counts it ("CloseOvertakes") and whooshes, a floating bonus
// rises on the side the car passed, and the ride gains 50 points times the multiplier. The
// police car never counts, nor does any pass while the rider shows miles per hour. A pause
// or a stop plays no part, but a pass that ends in the car is no overtake: a car that enters
// is counted after the frame's crash checks, and not at all once the rider has crashed.
//
// In the time trial a close overtake is worth 0.1 s on the clock instead of points; the
// label then reads "0.1s".

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace game {

class GameUIController;
class PlayerControls;
class PlayerScoreUGUI;

class MultiplierScoreTrigger : public engine::Component {
  public:
    /// Points of one close overtake before the multiplier.
    static constexpr int kBonusScore = 50;

    PlayerControls* playerControls = nullptr;  ///< the rider, set by the template
    PlayerScoreUGUI* playerScore = nullptr;    ///< the rider's score, set by the template
    /// Shown when the car passes at greater x than the zone: on the rider's left.
    engine::Prefab closeOvertakeAddScoreLabel_L;
    engine::Prefab closeOvertakeAddScoreLabel_R;   ///< shown for a pass on the rider's right
    GameUIController* gameUIController = nullptr;  ///< found at start ("GUI_CONTROLLER")
    bool isItTimeTrialMode = false;                ///< from "CurGamenMode" at start

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    /// Counts the cars that entered in this frame's physics, unless the rider crashed.
    void LateUpdate() override;

  private:
    void CountCloseOvertake(const engine::GameObject& car);

    /// Cars that entered fast since the last frame's end; more in one frame are not counted.
    std::array<const engine::GameObject*, 4> entered_{};
    size_t enteredCount_ = 0;
};

}  // namespace game
