#pragma once
// A water hazard on the road: a rider riding into it dies with a splash, is labelled as lost
// to the water, and slides from where it fell in to the hazard's centre over 5 s of physics
// time, staying there while the ride is over (a continued ride lets it go).
//
// It reacts to whatever enters its trigger, so the trigger must be one that only the rider
// reaches: on scenery_layers::RiderHazard, which touches the rider's body alone, a traffic
// car driving through the water changes nothing.

#include <memory>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
}  // namespace engine

namespace game {

class ObstaclesTypeCol_GameOver;
class PlayerControls;

class WaterObstacle : public engine::Component {
  public:
    /// The fall takes 1 / kFallRate s of physics time.
    static constexpr float kFallRate = 0.2f;
    /// The splash stands this high over the hazard's origin.
    static constexpr float kSplashHeight = 0.72f;

    PlayerControls* pc = nullptr;          ///< the rider
    engine::GameObject* player = nullptr;  ///< the rider's object, found by name "Player"
    std::shared_ptr<engine::AudioClip> lionWaterSplash;  ///< the splash
    bool allowFalling = false;                           ///< the rider has fallen in
    engine::GameObject* splashParticles = nullptr;  ///< the splash effect, shown as it falls in
    ObstaclesTypeCol_GameOver* obstaclesTypeCol_GameOver = nullptr;  ///< "Water"
    glm::vec3 newFallingPos{0.0f};  ///< the rider's world position in this step of the fall
    glm::vec3 startLionPos{0.0f};   ///< the rider's world position as it fell in
    bool allowGetTime = true;       ///< the fall is not set up yet
    float startFallingTime = 0.0f;  ///< physics clock as the fall began, s

    /// Finds the rider; the splash's volume follows the sound setting.
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void FixedUpdate() override;

  private:
    engine::AudioSource* audioSource_ = nullptr;
};

}  // namespace game
