#pragma once
// A pedestrian by the road (the desert's): it stands while the rider is away, walks while the
// rider is within signalDistance and is frightened when the rider rides into its trigger,
// with a shout. While it is not frightened its pose is locked: upright, facing the way it
// faced at start, its local x and y kept, so only its walk along its local z moves it. A
// frightened figure keeps walking and keeps the pose its fright took until the rider is
// farther than signalDistance again.
//
// Distances are in world units. The figure's animator ("AllowIdle", "AllowWalk",
// "AllowFright") is on its own object, as are its trigger and its audio source.

#include <memory>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
class Transform;
}  // namespace engine
namespace engine::render {
class Animator;
}

namespace game {

class ArabManScript : public engine::Component {
  public:
    engine::render::Animator* anim = nullptr;  ///< the figure's, on its own object
    float startYRot = 0.0f;                    ///< its yaw at start, degrees
    glm::vec3 startPos{0.0f};                  ///< its local position at start
    engine::Transform* player = nullptr;       ///< the rider, found by name "Player"
    float signalDistance = 30.0f;              ///< it walks while the rider is nearer, units
    std::shared_ptr<engine::AudioClip> frightSound_1;  ///< one of the two shouts, by chance
    std::shared_ptr<engine::AudioClip> frightSound_2;

    /// Remembers its pose, finds the rider and its animator, sets its volume from the settings.
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    /// Falling asleep (the rider gone by) it goes back to its place, so that a segment coming
    /// round again does not show its walkers further along every time.
    void OnDisable() override;

  protected:
    /// One step of the walking and the pose lock; returns the distance to the rider.
    float WalkStep();

  private:
    void LockPose();

    engine::AudioSource* audioSource_ = nullptr;
};

}  // namespace game
