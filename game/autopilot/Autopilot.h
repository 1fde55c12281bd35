#pragma once
// The autopilot: rides the bike by itself through the inputs a player has, the up and down
// arrow keys and the tilt. It sits on the rider's object. Each frame, after the rider has
// moved, it looks down the road at the traffic pool's cars and the obstacles the road's
// seeders have put in the lanes (RoadScan), picks a lane and a
// pedal (LaneChoice), and holds the keys and the tilt for the next frame: throttle while the
// road is free, the brake when boxed in, a tilt that brings the bike to its lane's centre. It
// keeps off the border walls where the rider last measured them.
//
// The brake is let go for one frame before the rider's hard braking would turn into a drift,
// during which the tilt cannot move the bike.
//
// Against the clock of the time trial and to get away in a police pursuit it races: it also
// rides the lane markings between the lanes, where it slips past the cars on both sides (each
// a close overtake) and seldom brakes, and it lifts the front wheel (the wheelie's key)
// whenever the gauge is full and its line is clear far ahead, for the wheelie's higher top
// speed. In the police pursuit it saves the wheelie for the chase: it keeps below the 100 on
// the speedometer that starts a pursuit until the gauge is full, and lifts the front wheel
// only once the police car is after it, since a wheelie is faster than the police car can
// follow in its first 30 s. In the other modes it keeps to the lanes' middles on both wheels.
//
// It records its ride in AutopilotLog and lets go of the keys and the tilt when the ride
// ends or the autopilot goes.

#include <array>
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
class PropPoolManager;

class Autopilot : public engine::Component {
  public:
    /// Longest stretch the brake key is held (s): the rider drifts after 0.8 s of braking.
    static constexpr float kBrakeHold = 0.6f;
    /// Tilt per unit of distance from the lane's centre; full tilt beyond 1 / kSteerGain.
    static constexpr float kSteerGain = 0.35f;
    /// Free road ahead on its line (units) from which the autopilot starts a wheelie.
    static constexpr float kWheelieFreeRoad = 200.0f;
    /// What riding between two lanes is worth, racing, in units of free road.
    static constexpr float kBetweenLanesBonus = 20.0f;
    /// In the pursuit mode, the speedometer reading it keeps below until the gauge is full.
    static constexpr float kHoldBackSpeed = 95.0f;

    PlayerControls* rider = nullptr;        ///< the rider on this object, found at start
    TrafficLanes trafficLanes{};            ///< the lanes of the rider's traffic spawn zone
    AutopilotDirector* director = nullptr;  ///< told when this autopilot goes; may be null
    RoadScan scan;                          ///< what the autopilot saw this frame
    LaneChoice choice;                      ///< what the autopilot decided this frame
    /// The mode races a clock or the police: lines between the lanes and wheelies. Set at start.
    bool races = false;
    bool pursuitMode = false;  ///< the police pursuit: the wheelie is kept for the chase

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
    /// The solid bodies of the pool's cars and of the road's obstacles, gathered again
    /// whenever a pool has grown.
    std::span<const engine::Collider* const> TrafficBodies();
    /// Clones in the traffic pool and the obstacles' pools now.
    std::size_t PooledCount() const;
    void Steer(float targetX);
    void Work(Pedal pedal);
    /// Lifts the front wheel when the gauge is full and the lane ahead is clear.
    void Wheelie();
    /// Before a pursuit, with the gauge still filling, the bike is kept below a pursuit's speed.
    bool HoldsBack() const;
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

    /// The lines it rides: the four lanes, racing also the markings between them, in x order.
    std::array<RideLine, 7> lines_{};
    std::size_t lineCount_ = 0;
    engine::PlatformInput* input_ = nullptr;
    const CarPoolManager* pool_ = nullptr;
    const PropPoolManager* obstacles_ = nullptr;  ///< the road's obstacle pools; none off-road
    std::vector<const engine::Collider*> trafficBodies_;
    std::size_t poolCarsGathered_ = 0;  ///< PooledCount() when trafficBodies_ was gathered
    SentKey throttleKey_{SDLK_UP};
    SentKey brakeKey_{SDLK_DOWN};
    SentKey wheelieKey_{SDLK_UNKNOWN};  ///< the wheelie's first keyboard key
    float brakeHeld_ = 0.0f;            ///< seconds the brake key has been held
    std::size_t ride_ = 0;              ///< this ride's entry in AutopilotLog
    float rideStart_ = 0.0f;            ///< game clock at the start of the ride
    bool rideOver_ = false;
};

}  // namespace game
