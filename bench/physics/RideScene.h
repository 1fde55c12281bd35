#pragma once
// A scene shaped like a ride, for the physics benchmarks: a rider body weaving at 30 m/s
// with three side triggers; forty kinematic cars, each a solid box with three triggers,
// driven by their transforms in four lanes; twelve 50 m road segments, each with two border
// walls, a road trigger, a spawn trigger and thirty static props (boxes, balls, posts).
// Segments and cars that fall behind the rider are re-placed ahead of it, as the game's
// pools do.

#include <vector>

#include <glm/vec3.hpp>

namespace engine {
class GameObject;
}

namespace bench {

class RideScene {
  public:
    static constexpr float kSegmentLength = 50.0f;
    static constexpr int kSegments = 12;
    static constexpr int kCars = 40;
    static constexpr int kRiderLayer = 8;
    static constexpr int kRoadsideLayer = 9;
    static constexpr int kRoadLayer = 11;
    static constexpr int kCarLayer = 20;
    static constexpr int kCarSensorLayer = 21;

    /// Builds the scene in the running engine.
    RideScene();

    /// Moves the rider and the cars by dt seconds and recycles what fell behind; returns how
    /// many road segments were re-placed ahead.
    int Advance(float dt);

    engine::GameObject& rider() const { return *rider_; }
    /// Trigger and collision hooks heard so far by the rider and the cars.
    long long contactEvents() const { return contactEvents_; }

  private:
    struct Car {
        engine::GameObject* object;
        float speed;  ///< m/s along +z
    };

    void BuildSegment(int index);
    void BuildCar(int index);

    engine::GameObject* rider_ = nullptr;
    std::vector<engine::GameObject*> segments_;
    std::vector<Car> cars_;
    float time_ = 0.0f;
    long long contactEvents_ = 0;
};

}  // namespace bench
