#pragma once
// The police car "Car_Police" of the pursuit mode, the traffic pool's last entry. Outside a
// pursuit it drives like any traffic car (CarsObstaclesMovement) with a few differences: it
// keeps driving in every state but a crash, it changes lanes by the one-way rules whatever
// the mode, the rider never blocks its lane changes, and its random cruising speed follows
// the game clock after the frame's work.
//
// While the rider's pursuitActive is set (PoliceCarController starts a pursuit and ends it
// by switching the car off) it chases: each frame it measures its distance to the rider's
// bike (pursuiteDistance), its top speed is tied to the rider's (twice the rider's top speed
// for the first 30 s, matching the rider when it closes in from behind, 0.9 of the rider's
// top speed after that), and each physics step it steers towards the rider's line, overtakes
// a car in front of it through a free side, and once 8 or more ahead of the rider it falls
// back to the rider's speed and moves into the rider's way. Its turn lights flash together.

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/traffic/TrafficLanes.h"

namespace engine {
class Collider;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class CarFrontCollTrigerPolice;
class EnvirCollTrigForTurnsPolice;
class PlayerControls;

class CarsObstaclesMovementPolice : public engine::Component {
  public:
    /// Nearer than this to the car ahead the police car brakes to a stop (units).
    static constexpr float kStopDistance = 17.0f;
    /// Up to this distance it follows the car ahead at 0.9 of its speed (units).
    static constexpr float kFollowDistance = 25.0f;
    /// Up to this distance it slows to 0.8 of its cruising speed (units).
    static constexpr float kCautionDistance = 50.0f;
    /// Ahead of the rider and farther than this from the car in front, it rides at the
    /// rider's speed (units).
    static constexpr float kBlockingGap = 20.0f;
    /// At least this far ahead of the rider (along the road) the car counts as ahead (units).
    static constexpr float kAheadOfRider = 8.0f;
    /// Seconds of the pursuit at full strength.
    static constexpr float kFullStrengthSeconds = 30.0f;
    /// The chase keeps the car's x within these (units).
    static constexpr float kChaseMinX = -11.0f;
    static constexpr float kChaseMaxX = 11.0f;

    // The rider, found at start.

    engine::GameObject* player = nullptr;      ///< found by name "Player"
    PlayerControls* playerControls = nullptr;  ///< the rider
    /// The rider's bike model, "BikeAndCamera/BikeSkin" under "Player".
    engine::Transform* bikeSkin_T = nullptr;

    // The car as its template makes it. Left and right are the car's own.

    TrafficLanes trafficLanes{};             ///< x of the four lanes, units (the pool's frame)
    engine::Collider* myCollider = nullptr;  ///< the solid body collider (layer 20)
    engine::GameObject* carSkin = nullptr;   ///< the visible body, turned towards tempT
    /// Look-at point of the body: local (0, 0, 200) at rest; the chase puts it at the
    /// rider's world x, 200 ahead of the car.
    engine::Transform* tempT = nullptr;
    CarFrontCollTrigerPolice* carFrontCollTriger = nullptr;          ///< front trigger
    EnvirCollTrigForTurnsPolice* envirCollTrigForTurns_L = nullptr;  ///< own left: higher x
    EnvirCollTrigForTurnsPolice* envirCollTrigForTurns_R = nullptr;  ///< own right: lower x
    engine::GameObject* frontLights_GO = nullptr;                    ///< headlights
    engine::GameObject* lightsRear_GO = nullptr;                     ///< brake lights
    engine::GameObject* shaftsRear_GO = nullptr;                     ///< brake-light beams
    engine::GameObject* turningLight_L_GO = nullptr;
    engine::GameObject* turningLight_R_GO = nullptr;

    // Speed, units/s. The pursuit's start sets maxSpeed and curSpeed (PoliceCarController).

    float maxSpeed = 20.0f;     ///< cruising speed; outside a pursuit its drift stays in 25..60
    float targetSpeed = 20.0f;  ///< speed of the nearest car ahead (maxSpeed with none)
    float curSpeed = 20.0f;     ///< current speed
    float curVel = 0.0f;        ///< rate carried by the speed smoothing
    float maxSpeedAtStart = 0.0f;
    float targetSpeedAtStart = 0.0f;
    float curSpeedAtStart = 0.0f;
    float speedChangesDelay = 15.0f;         ///< seconds between random changes of maxSpeed
    float speedChangesNextIterTime = 15.0f;  ///< game clock of the next change, s

    // What the front trigger reports, and what the chase sets.

    bool needBrake = false;            ///< a car is in front (or the chase holds the car back)
    bool needBrakeOnPursuit = false;   ///< ahead of the rider: fall back to the rider's speed
    float nearestCarDistnce = 200.0f;  ///< to the nearest car in the front trigger, units
    bool bikeCollisionDanger = false;  ///< the rider is inside the front trigger

    // Lane changes outside a pursuit, and the chase's sideways moves.

    bool allowTurn = false;             ///< a lane change is in progress
    bool turnLeft = false;              ///< towards the next higher lane index
    bool turnRight = false;             ///< towards the next lower lane index
    float curXpos = 0.0f;               ///< the car's x in a lane change, and the chase's x
    float targetXpos = 0.0f;            ///< x of the target lane, units
    float nextTryToTurnTime = 0.0f;     ///< game clock of the next lane-change attempt, s
    float nextTryToTurnDelay = 10.0f;   ///< seconds between attempts
    float turningSpeed = 0.03f;         ///< sideways step factor, units per physics step
    int curTrafficLane = 0;             ///< lane index now, 0..3
    bool startOvertaking = false;       ///< the chase is overtaking the car in front
    bool startOvertakingLeft = false;   ///< on the left, towards higher x
    bool startOvertakingRight = false;  ///< on the right, towards lower x
    /// From the car's body to the rider's bike (units), refreshed each frame of a pursuit;
    /// the pursuit ends with the car switched off beyond 300.
    float pursuiteDistance = 0.0f;

    // Lights.

    float lightsBlickDelay = 0.35f;        ///< headlight flash period, s
    float lightsBlicknextIterTime = 0.0f;  ///< game clock of the next flash step, s
    int blickCount = 0;                    ///< times the headlights came on since the danger began
    float turnLightsDelay = 0.5f;          ///< turn-light blink period, s of physics clock
    float turnLightsNextIterationTime = 0.0f;  ///< physics clock of the next blink step, s
    bool turnLigtsOn = false;                  ///< blink phase

    /// Keeps the template's speeds.
    void Awake() override;
    /// A fresh start for a placed car: speeds, collider, body, lane-change timer.
    void OnEnable() override;
    /// Finds the rider, then reads the lane 2 s later.
    void Start() override;
    /// Distance or lane change, headlights, speed control, forward motion.
    void Update() override;
    /// The random cruising speed and the pursuit's top speed, after the frame's work.
    void LateUpdate() override;
    /// Lane-change motion or the chase, the body's turn and the turn lights, while the rider
    /// plays.
    void FixedUpdate() override;
    /// Back to the template's state; the chase's flags and the distance are kept.
    void OnDisable() override;

    /// curTrafficLane from the car's x (unchanged between lanes); curXpos = the car's x.
    void GetCurLane();
    /// The car's x, units (the pool's frame).
    float GetCurXpos() const;
    /// Speed control: rider ahead (outside a pursuit), car ahead, or cruising.
    void BrakeSystem();
    /// Three flashes of the headlights, then steady, while the rider is in front.
    void BlinkByFrontLights();
    /// Outside a pursuit the light on the side of the lane change blinks; in one both flash.
    void TurnLightsBlinking();
    /// The cruising speed's drift, or during a pursuit the top speed tied to the rider's.
    void RandomSpeedChanges();

  private:
    void RestoreTemplateState();
    engine::Routine FindRiderThenLane();
    bool RiderPlaying() const;
    bool Pursuit() const;
    /// One physics step of the chase.
    void Chase();
    /// Starts, continues or ends overtaking the car in front, looking to the rider's line.
    void Overtake(bool leftBusy, bool rightBusy, float riderX);
    /// The look-at point 200 ahead of the car at the rider's world x.
    void Aim(float riderX);
    void SetBrakeLights(bool on);
    float SpeedBehindCar(float dt);
    float CruisingTarget() const;
    void PursuitTopSpeed();
};

}  // namespace game
