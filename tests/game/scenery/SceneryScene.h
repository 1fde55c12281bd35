#pragma once
// The smallest ride the roadside actors meet: the rider "Player" as the motorbike templates
// build it where it counts here (a kinematic body with a 0.9 x 1.6 x 2.6 solid box on the
// default layer, its camera, what a crash switches off, and a wide trigger on layer 2 standing for
// its traffic and side zones), riding (state Playing) with its own ride logic off so that tests
// place it; the scenery's layer rules applied as the game scene applies them. Frames are one
// physics step long (0.02 s), so that a frame is a step.

#include <functional>
#include <string>

#include <glm/vec3.hpp>

#include "tests/support/HeadlessGame.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class PlayerControls;

class SceneryScene : public testsupport::HeadlessGame {
  public:
    static constexpr float kStep = 0.02f;  ///< one frame, one physics step (s)

    SceneryScene();

    /// Builds a tree as a prefab is built, so Awake and OnEnable run once it is whole.
    engine::GameObject* Build(std::function<engine::GameObject*()> build);

    /// A traffic car as the pool's templates make it: layer 20, tagged "Car", a kinematic
    /// body 2 x 1.5 x 4.5, standing at position.
    engine::GameObject* AddCar(const glm::vec3& position, const std::string& name = "Car_Estate");

    void PlaceRider(const glm::vec3& position);
    void RunSteps(int steps);
    void RunSeconds(float seconds);

    engine::GameObject* riderObject = nullptr;
    PlayerControls* rider = nullptr;
    engine::GameObject* riderZone = nullptr;  ///< the rider's wide trigger on layer 2
    engine::Transform* camera = nullptr;
};

}  // namespace game
