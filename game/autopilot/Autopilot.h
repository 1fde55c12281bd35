#pragma once
// The autopilot: rides the bike by itself through the inputs a player has, the up and down
// arrow keys and the tilt. It sits on the rider's object. Each frame, after the rider has
// moved, it looks down the road at the traffic pool's cars (RoadScan), picks a lane and a
// pedal (LaneChoice), and holds the keys and the tilt for the next frame: throttle while the
// road is free, the brake when boxed in, a tilt that brings the bike to its lane's centre. It
// keeps off the border walls where the rider last measured them.
//
// The brake is let go for one frame before the rider's hard braking would turn into a drift,
// during which the tilt cannot move the bike.
//
// It records its ride in AutopilotLog and lets go of the keys and the tilt when the ride
// ends or the autopilot goes.

#include <cstddef>
#include <span>
#include <vector>

#include <SDL_keycode.h>

#include "engine/core/Component.h"
#include "game/autopilot/LaneChoice.h"
#include "game/autopilot/RoadScan.h"
#include "game/traffic/TrafficLanes.h"

namespace engine {
class Collider;
class PlatformInput;
}  // namespace engine

namespace game {

class AutopilotDirector;
class CarPoolManager;
class PlayerControls;

class Autopilot : public engine::Component {
  public:
    /// Longest stretch the brake key is held (s): the rider drifts after 0.8 s of braking.
    static constexpr float kBrakeHold = 0.6f;
    /// Tilt per unit of distance from the lane's centre; full tilt beyond 1 / kSteerGain.
    static constexpr float kSteerGain = 0.35f;

    PlayerControls* rider = nullptr;        ///< the rider on this object, found at start
    TrafficLanes trafficLanes{};            ///< the lanes of the rider's traffic spawn zone
    AutopilotDirector* director = nullptr;  ///< told when this autopilot goes; may be null
    RoadScan scan;                          ///< what the autopilot saw this frame
    LaneChoice choice;                      ///< what the autopilot decided this frame

    /// Finds the rider, its lanes, the traffic pool and the platform input; without them it
    /// switches itself off.
    void Start() override;
    /// Looks, decides and holds the inputs for the next frame, while the rider plays.
    void LateUpdate() override;
    /// Lets go of the keys and the tilt.
    void OnDisable() override;
    void OnDestroy() override;

    /// The ride this autopilot rode has ended in a crash.
    bool rideOver() const { return rideOver_; }

  private:
    /// The solid bodies of the pool's cars, gathered again whenever the pool has grown.
    std::span<const engine::Collider* const> TrafficBodies();
    void Steer(float targetX);
    void Work(Pedal pedal);
    void LetGo();
    /// What the autopilot last told the keyboard about one key.
    struct SentKey {
        SDL_Keycode key;
        bool held = false;
        long long frame = -1;  ///< frame count when it was sent
    };
    /// Sends the key's press or release, as the keyboard would, unless the key is so already
    /// or on its way there; a key let go from outside (the window lost focus) is pressed again.
    void HoldKey(SentKey& key, bool held);
    void RecordRide();

    engine::PlatformInput* input_ = nullptr;
    const CarPoolManager* pool_ = nullptr;
    std::vector<const engine::Collider*> trafficBodies_;
    std::size_t poolCarsGathered_ = 0;  ///< the pool's size when trafficBodies_ was gathered
    SentKey throttleKey_{SDLK_UP};
    SentKey brakeKey_{SDLK_DOWN};
    float brakeHeld_ = 0.0f;  ///< seconds the brake key has been held
    std::size_t ride_ = 0;    ///< this ride's entry in AutopilotLog
    float rideStart_ = 0.0f;  ///< game clock at the start of the ride
    bool rideOver_ = false;
};

}  // namespace game
