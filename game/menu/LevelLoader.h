#pragma once
// The game scene's set-up: at the scene's creation, before any component's first frame, it
// clones what the stored choices ask for, in this order: the chosen location's start road
// and road world generator; the time-trial controller in the time trial; the chosen
// motorbike's template as the rider "Player". Every other component of the ride finds the
// rider by that name before its first frame. A location that is none of the three (missing,
// or a damaged store) rides the highway, with a warning in the log when one was stored.
//
// A template left empty is skipped, so a ride without one simply lacks that part (the game
// scene gives the time-trial controller none).

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class LevelLoader : public engine::Component {
  public:
    engine::Prefab roadStraightHighway_Start;
    engine::Prefab roadStraightDesert_Start;
    engine::Prefab roadStraightCity_Start;
    engine::Prefab worldManagerHighway;
    engine::Prefab worldManagerDesert;
    engine::Prefab worldManagerCity;
    engine::Transform* dirLight_T = nullptr;  ///< the scene's sun; the city turns it to dusk
    engine::Prefab timeTrialController_GO;    ///< makes "TimeTrialController"
    engine::Prefab yamahaYzf750rMotorbikePrefab;
    engine::Prefab harleyDavidsonNRMotorbikePrefab;
    engine::Prefab SUZUKI_DR200SMotorbikePrefab;
    engine::Prefab BMW1100SMotorbikePrefab;
    engine::GameObject* rearUpBtn_GO = nullptr;  ///< the HUD's wheelie button

    /// Reads "CurLocationMode", "CurGamenMode" and "MotorbikeName" and clones.
    void Awake() override;

  private:
    void SetUpLocation();
    void SetUpMotorbike();
};

}  // namespace game
