#pragma once
// A traffic car that drives itself. It cruises along its own +z in its lane at a speed of
// its own that drifts at random every 15 s; it follows the car in front of it as its front
// trigger reports (down to a dead stop when it gets too close); with the rider right in
// front of it it flashes its headlights and falls back to the rider's pace; it slows down
// when the rider has fallen far behind at a crawl; and now and then it moves over to a
// neighbouring lane with a blinking turn light, unless its side trigger on that side sees
// something. The visible body (carSkin) turns towards a look-at point (tempT) that leads the
// car into a lane change.
//
// Each frame: lane-change decision, headlights, speed control, forward motion (the last only
// while the rider plays; the lights and the speed control in every state, so after a crash
// the cars stand where they are). Each physics step, only while the rider plays: sideways
// motion of a lane change, body turn, turn lights, random cruising speed.
//
// A car is reused: switching it on and off restores the template's speeds and clears its
// lights, flags and trigger lists, so a recycled car starts like a new one.

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/traffic/TrafficLanes.h"

namespace engine {
class Collider;
class GameObject;
struct Collision;
class Transform;
}  // namespace engine

namespace game {

class CarFrontCollTriger;
class EnvirCollTrigForTurns;
class PlayerControls;

class CarsObstaclesMovement : public engine::Component {
  public:
    // The car as its template makes it.

    /// Made for the oncoming lanes: mirrored side trigger and turn light for each move, the
    /// oncoming lanes for its lane changes in the two-way mode, and no catch-up slowdown.
    bool oppositeDirCar = false;
    TrafficLanes trafficLanes{};             ///< x of the four lanes, units (the pool's frame)
    engine::Collider* myCollider = nullptr;  ///< the solid body collider (layer 20)
    engine::GameObject* carSkin = nullptr;   ///< the visible body, turned towards tempT
    engine::Transform* tempT = nullptr;  ///< look-at point of the body, local (0, 0, 200) at rest
    CarFrontCollTriger* carFrontCollTriger = nullptr;          ///< front trigger
    EnvirCollTrigForTurns* envirCollTrigForTurns_L = nullptr;  ///< side trigger, own left
    EnvirCollTrigForTurns* envirCollTrigForTurns_R = nullptr;  ///< side trigger, own right

    // Speed, in units/s. maxSpeed, targetSpeed and curSpeed go back to the template's values
    // on every reuse.

    float maxSpeed = 20.0f;           ///< cruising speed; its random drift stays in 25..60
    float curSpeed = 20.0f;           ///< current speed
    float curVel = 0.0f;              ///< rate carried by the speed smoothing, units/s per s
    float maxSpeedAtStart = 0.0f;     ///< maxSpeed as the template set it
    float targetSpeedAtStart = 0.0f;  ///< targetSpeed as the template set it
    float curSpeedAtStart = 0.0f;     ///< curSpeed as the template set it
    float speedChangesDelay = 15.0f;  ///< seconds between random changes of maxSpeed
    /// Physics clock of the next change, s; kept across reuses.
    float speedChangesNextIterTime = 15.0f;

    // What the front trigger reports of the road ahead, each frame.

    bool needBrake = false;            ///< a car is inside the front trigger
    float targetSpeed = 20.0f;         ///< speed of the nearest car ahead (maxSpeed with none)
    float nearestCarDistnce = 200.0f;  ///< to the nearest car in the front trigger, units
    bool bikeCollisionDanger = false;  ///< the rider is inside the front trigger

    // Lane changes, tried every nextTryToTurnDelay seconds (half that for some moves).

    bool allowTurn = false;            ///< a lane change is in progress
    bool turnLeft = false;             ///< towards the next higher lane index
    bool turnRight = false;            ///< towards the next lower lane index
    int curTrafficLane = 0;            ///< lane index now, 0..3
    float curXpos = 0.0f;              ///< the car's x during a lane change, units
    float targetXpos = 0.0f;           ///< x of the target lane, units
    float nextTryToTurnTime = 0.0f;    ///< game clock of the next lane-change attempt, s
    float nextTryToTurnDelay = 10.0f;  ///< seconds between attempts
    /// Sideways step per physics step at a speed of 65 units/s, units; it grows with speed.
    float turningSpeed = 0.03f;

    // Lights. Left and right are the car's own.

    engine::GameObject* frontLights_GO = nullptr;     ///< headlights
    engine::GameObject* lightsRear_GO = nullptr;      ///< brake lights
    engine::GameObject* shaftsRear_GO = nullptr;      ///< brake-light beams
    engine::GameObject* turningLight_L_GO = nullptr;  ///< turn light on the car's own left
    engine::GameObject* turningLight_R_GO = nullptr;  ///< turn light on the car's own right
    float lightsBlickDelay = 0.35f;                   ///< headlight flash period, s
    float lightsBlicknextIterTime = 0.0f;             ///< game clock of the next flash step, s
    int blickCount = 0;            ///< times the headlights came on since the danger began
    float turnLightsDelay = 0.5f;  ///< turn-light blink period, s of physics clock
    float turnLightsNextIterationTime = 0.0f;  ///< physics clock of the next blink step, s
    bool turnLigtsOn = false;                  ///< blink phase, shared by both sides

    // The rider and the mode, found at start, and the rider's bumps.

    engine::GameObject* player = nullptr;      ///< found by name "Player"
    PlayerControls* playerControls = nullptr;  ///< the rider
    /// The rider's bike model, "BikeAndCamera/BikeSkin" under "Player".
    engine::Transform* bikeSkin_T = nullptr;
    int typeOfGameMode = 1;   ///< mode index 0..3, read at start
    int numOfCollisions = 0;  ///< slow bumps by the rider (not on the police car)

    /// Nearer than this to the car ahead the car stops at once (units).
    static constexpr float kStopDistance = 17.0f;
    /// Up to this distance it takes the speed of the car ahead (units).
    static constexpr float kFollowDistance = 25.0f;
    /// Up to this distance it slows to 0.8 of its cruising speed (units).
    static constexpr float kCautionDistance = 50.0f;
    /// The random drift of maxSpeed stays within these (units/s).
    static constexpr float kMinRandomSpeed = 25.0f;
    static constexpr float kMaxRandomSpeed = 60.0f;

    /// Keeps the template's speeds.
    void Awake() override;
    /// A fresh start for a placed car: speeds, collider, body, lane-change timer.
    void OnEnable() override;
    /// Finds the rider and the mode, then reads the lane 2 s later.
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    /// Back to the template's state: lights off, flags and trigger lists cleared.
    void OnDisable() override;
    /// Counts a bump by the rider's bike at up to three times the rider's minimum speed;
    /// faster, the rider crashes instead.
    void OnCollisionEnter(const engine::Collision& collision) override;

    /// curTrafficLane from the car's x; unchanged while it lies between lanes.
    void GetCurLane();
    /// Speed control: rider ahead, car ahead, or cruising.
    void BrakeSystem();
    /// Three flashes of the headlights, then steady, while the rider is in front.
    void BlinkByFrontLights();
    /// Blinks the light on the side of the lane change.
    void TurnLightsBlinking();
    /// Drifts maxSpeed by a random factor of 0.8..1.2 every speedChangesDelay.
    void RandomSpeedChanges();

  private:
    /// What every switch on and off restores: the template's speeds, no bumps counted, the
    /// collider on, the body shown, no braking.
    void RestoreTemplateState();
    engine::Routine FindRiderThenLane();
    bool RiderPlaying() const;
    void SetBrakeLights(bool on);
    /// New speed while a car is in the front trigger.
    float SpeedBehindCar(float dt);
    /// Speed the car heads for with nothing ahead of it.
    float CruisingTarget() const;
};

}  // namespace game
