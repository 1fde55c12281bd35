#pragma once
// The rider: the component on the motorbike object named "Player". It owns the ride's
// state, the bike's speed, gearbox and revs, the distance ridden and the forward motion,
// the tilt steering and the horn, and carries the fields of the crash checks, the wheelie
// and jump and the rider camera. Other components read and write its public fields
// directly, all but the state, which changes only through SetGameState; most of them do
// their per-frame work only while CurrentGameState is Playing.
//
// The motorbike templates face world -z: the rider travels along -z and its right-hand
// side is world -x. Speeds are world units per second, angles degrees. Throttle and brake act
// in ticks of a 60th of a second, as many as a frame's time holds, so any frame rate rides the
// same; the steering acts once per rendered frame: the game runs at 60 frames.

#include <cstdint>
#include <memory>
#include <string>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "game/core/GameState.h"
#include "game/core/ReadOnlyField.h"
#include "game/ride/CrashCause.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
class Rigidbody;
class Transform;
}  // namespace engine
namespace engine::render {
class Animator;
class Camera;
class LensFlare;
class Light;
class Material;
class MeshRenderer;
class Projector;
}  // namespace engine::render
namespace engine::ui {
class Sprite;
}  // namespace engine::ui

namespace game {

class GameUIController;

class PlayerControls : public engine::Component {
  public:
    /// Gears of every bike; cur_GearNum runs 0 to NoOfGears - 1.
    static constexpr int NoOfGears = 4;
    /// The headlight's beam, width over height, while it lights a tunnel.
    static constexpr float kTunnelBeamAspect = 2.0f;

    // The ride's state. Nearly every component of the ride reads it; only SetGameState
    // changes it, so that `dead` always follows the state.

    /// Stopped until the rider's first frame sets Playing.
    ReadOnlyField<GameState, PlayerControls> CurrentGameState{GameState::Stopped};
    /// The ride has ended in a crash: set as the state becomes Dead, cleared only as it becomes
    /// Playing again (a revival). The Stopped of the game-over screen's buttons keeps it, so
    /// the road behind a crash stays in place until the scene reloads.
    ReadOnlyField<bool, PlayerControls> dead{false};
    CrashCause crashCause = CrashCause::None;  ///< the ride's first crash; None again on a revival

    // Tuning set per bike: each motorbike template takes these from the game's tuning file.

    float minSpeed = 10.0f;    ///< lowest target speed, units/s; the ride starts at it
    float m_Topspeed = 35.0f;  ///< top speed without a wheelie, units/s
    float powerRange = 0.04f;  ///< target speed gained per throttle step, units/s
    float brakeRange = 0.08f;  ///< target speed lost per brake step, units/s
    /// Revs at the top of the lowest gear, 0..1; the higher gears' bands rise from it towards 1.
    float m_RevRangeBoundary = 1.0f;
    float maxWheelSpin = 8.0f;  ///< lean limit: |curSpin| stays within it
    float Deathdist = 0.5f;     ///< front crash ray's reach ahead of the rider, units

    // Speed, throttle and brake, each frame while Playing. Throttle and brake act per tick of a
    // 60th of a second: 3 to 5 throttle steps or 4 to 6 brake steps a tick, fewer throttle
    // steps as the target nears the cap.

    float speed = 0.0f;  ///< forward speed, units/s; eases towards TargetSpeed at 5/s
    /// Speed the bike heads for, units/s; never below minSpeed once riding.
    float TargetSpeed = 5.0f;
    float tempMaxSpeed = 0.0f;    ///< the speed cap now, units/s: m_Topspeed, 1.2 x in a wheelie
    float curSpeedMetric = 0.0f;  ///< speed as the speedometer shows it, km/h or mph
    bool isMetricSystem = true;   ///< km/h (speed x 1.3333) when set, mph (x 0.828474) otherwise
    float acceleration = 0.0f;    ///< TargetSpeed / tempMaxSpeed, about 0..1, for the engine sound
    float Distance = 0.0f;        ///< world units ridden while Playing; 0 again on a revival
    bool accelerBtnPressed = false;   ///< throttle button held (the up arrow key counts too)
    bool accelerBtnReleased = false;  ///< brake button held (the down arrow key counts too)
    bool startAcceleration = false;   ///< throttle applied this frame, without the brake
    float brakingTime = 0.0f;  ///< seconds of braking at a shown 70 or more; 0.8 starts a drift
    bool isDrifted = false;    ///< hard-braking drift: the tilt does not move the bike
    /// How far the drifting bike's tail has swung out, degrees (sign: towards the lean); it
    /// eases back to 0 once the drift ends. The view turns with a share of it.
    float driftSlide = 0.0f;

    // Gears and revs: each gear covers a quarter of tempMaxSpeed.

    int cur_GearNum = 0;        ///< gear now, 0..NoOfGears - 1
    float m_GearFactor = 0.0f;  ///< where the speed is within the gear's band, smoothed, 0..1
    float Revs = 0.0f;          ///< engine revs, 0..1, for the engine sound

    // Steering: the sideways tilt moves the bike across the road between the border walls,
    // and the bike and its handlebar lean with it.

    bool useMobileInputs = false;  ///< tilt steering, alignment and lean run only when set
    bool change = true;            ///< steering enabled; always set
    /// The tilt integrated so far, units; each tilt keeps it within -leftvalue..-rightvalue.
    float PartialDist = 0.0f;
    /// Offset from Target along the rider's right, units (positive: right, world -x).
    float HorizontalMoveValue = 0.0f;
    float rightvalue = 0.0f;  ///< world x of the right border's inner face (negative x), units
    float leftvalue = 0.0f;   ///< world x of the left border's inner face (positive x), units
    float checkDist = 50.0f;  ///< reach of the border rays either side, units
    /// Lean, -maxWheelSpin..maxWheelSpin; the handlebar turns this many degrees at minSpeed.
    float curSpin = 0.0f;
    float prevSpin = 0.0f;        ///< last frame's lean, the smoothing's start; sets the roll
    float prevInputAccel = 0.0f;  ///< last frame's sideways tilt (the accelerometer's x)
    float dampSpeed = 0.0f;       ///< rate carried by the lean smoothing, lean units/s

    // Crash: the front crash ray, and what the contact component and the side triggers
    // report of cars and walls around the bike.

    std::uint32_t EnemyAndWallLayer = 0;  ///< layer mask of cars, obstacles and border walls
    bool carWasTouched = false;  ///< a slow bump into a car: the target speed drops while set
    bool rightCarTouch = false;  ///< a car or wall inside the right side trigger
    bool leftCarTouch = false;   ///< a car or wall inside the left side trigger
    bool frontCarTouch = false;  ///< one inside the front trigger: no push out of a car meanwhile
    bool allowToDisableEnemyColliders = false;  ///< for pick-ups; nothing in the ride reads it

    // Wheelie and jump.

    bool isRearUpActive = false;      ///< wheelie in progress; the wheelie button sets it
    float rearUpCharge = 0.0f;        ///< wheelie gauge, 0..1; fills above a shown 60
    bool allowRearUpSound = false;    ///< the next wheelie step plays the lift sound
    bool allowRearDownSound = false;  ///< the front wheel is up: its drop sounds and costs speed
    bool jump = false;                ///< a jump is in progress; set by a power-up
    float JumpSpeed = 10.0f;          ///< upward speed while jumping, units/s
    float JumpHeight = 2.0f;          ///< ground clearance at which a jump ends, units
    float CacheJumpSpeed = 0.0f;      ///< JumpSpeed as it was at start, restored as a jump ends
    std::uint32_t GroundLayer = 0;    ///< layer mask of the ground a jump measures against

    // Police pursuit, written by the pursuit.

    bool pursuitActive = false;     ///< a police pursuit is running
    float pursuitStartTime = 0.0f;  ///< game clock when it began, s

    // Camera: it sways and rolls with the lean, falls back as the bike pulls away, trembles
    // about its rest height and widens its view with the speed.

    engine::GameObject* CameraObject = nullptr;  ///< the rider's view, the scene's main camera
    glm::vec3 cameraLocalPosition{0.0f};  ///< camera's local position at start: its rest pose
    glm::vec3 prevCameraPos{0.0f};        ///< last frame's aim of the camera, local units
    glm::vec3 startCamLocalPos{0.0f};     ///< camera rest position, local units
    /// The tremble's offset from the rest height, ±0.001 units; its sign is the way it moves.
    float trimbleCamY = 0.001f;
    float startTrimbleCamTime = 0.0f;  ///< game clock when the tremble last turned, s
    float k = 0.0f;  ///< field of view between minSpeed and m_Topspeed, degrees, 57..77

    // Lights, mirrors and the sun's glare.

    /// Headlight: on in tunnels, and flashed wide while the horn sounds.
    engine::render::Projector* frontLight = nullptr;
    engine::render::Light* speedoLight = nullptr;  ///< instrument light; some bikes have none
    engine::render::MeshRenderer* bikeWheelRenderer = nullptr;  ///< holds the headlight glass
    engine::render::MeshRenderer* bikeBodyRenderer = nullptr;   ///< holds the mirrors' glass
    bool isBikeInTonnel = false;  ///< inside a tunnel: the headlight stays on after the horn
    /// The mirrors' camera, off at the lowest quality; some bikes have none.
    engine::GameObject* rearMirrorsCamGO = nullptr;
    /// Plain glass that replaces the mirrors' picture at the lowest quality.
    std::shared_ptr<engine::render::Material> defaultMirrorsMaterial;
    engine::Transform* lensFlareT = nullptr;         ///< the sun's glare, moved with the lean
    engine::render::LensFlare* lensFlare = nullptr;  ///< off in tunnels and on a crash
    float lensFlareCenterDelayX = 0.0f;  ///< glare's sideways offset, units, drawn in -1.4..1.4
    bool allowSunFlare = false;          ///< the glare is shown and follows the lean

    // Sounds.

    engine::AudioSource* audioSource = nullptr;             ///< the rider's one-shot sounds
    std::shared_ptr<engine::AudioClip> quickWindBlowSound;  ///< close-overtake whoosh
    std::shared_ptr<engine::AudioClip> rearUpSound;         ///< the front wheel lifting
    std::shared_ptr<engine::AudioClip> rearDownSound;       ///< the front wheel coming down
    /// The wheelie's held engine note, active from 1.9 s into a wheelie.
    engine::GameObject* rearUpLoopAudioSource = nullptr;
    /// On while drifting: the smoke goes with it, the tyres' squeal fades in and out after it.
    engine::GameObject* brakesDriftSound = nullptr;
    engine::AudioSource* signalBeepSound = nullptr;  ///< horn

    // Parts of the bike, set by its template.

    engine::Rigidbody* bikeRigidBody = nullptr;  ///< the bike's body; a jump carries it
    engine::Transform* bikeAndCam_T = nullptr;  ///< parent of bike and camera, pitched in a wheelie
    engine::Transform* bikeT = nullptr;         ///< bike body that leans
    engine::Transform* steerWheelT = nullptr;   ///< handlebar
    engine::Transform* speedArrow_T = nullptr;  ///< speedometer needle
    engine::render::Animator* rightHandAnimator = nullptr;  ///< "StartAcceleration": throttle
    engine::render::Animator* leftHandAnimator = nullptr;   ///< "StartGearChange": a shift
    engine::GameObject* dustParticles = nullptr;            ///< dust effect, off on a crash

    // Found or made at start.

    GameUIController* gameUIController = nullptr;     ///< HUD, found by name "GUI_CONTROLLER"
    engine::ui::Sprite* rearUpScaleSprite = nullptr;  ///< the HUD's wheelie button: the gauge
    /// The road's lateral reference point: child "TargetDirection" of the object tagged "Road".
    engine::Transform* Target = nullptr;
    engine::GameObject* tempref = nullptr;  ///< child made at start, for the lateral alignment
    /// From the settings ("YamahaYZF750R" when none is chosen); picks the speedometer's dial.
    std::string curMotorbikeName;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    /// Every change of the ride's state goes through here: a crash (Dead) marks the rider
    /// dead, riding again (Playing) revives it, Stopped and Pause leave it as it was.
    void SetGameState(GameState state);

    /// The crash: dust off, state Dead, sun flare off. Calling it again changes nothing.
    void Die();
    /// Die, noting the cause when this is the ride's first crash.
    void DieOf(CrashCause cause);
    /// Back on the road after a crash: alive, playing, distance from 0, the bike's body
    /// under the simulation again. The crash's camera throw and hidden bike are not undone.
    void Respawn();
    /// The front crash ray: an obstacle or car (never a border wall) less than Deathdist
    /// ahead ends the ride, labelling the game-over type when the obstacle carries one.
    void CheckDeath();
    /// End of a time trial, won or lost: effects, drift and wheelie end.
    void TimeTrialWin();
    /// A close pass of a car: counted in the settings and heard as a whoosh.
    void AddCloseOvertacke();
    /// Horn on, with a headlight flash.
    void PressToSignal();
    /// Horn off; the headlight stays on only inside a tunnel.
    void ReleaseSignal();

    /// The wheelie gauge and the wheelie itself, each physics step while Playing: charging
    /// above a displayed 60, draining in a wheelie, which ends on an empty gauge or at a
    /// displayed 45 or less; an ended wheelie drops the front wheel with a sound and 8 units
    /// of speed.
    void RearUpController();
    /// One physics step of a jump: the body rises at JumpSpeed until the ground below is
    /// farther than JumpHeight, which ends the jump.
    void Jump();
    /// The engine's held note of a wheelie; scheduled 1.9 s after the front wheel lifts.
    void PlayeRearUpLoop();
    /// The sun's glare drifts sideways with the lean; each physics step, in every state.
    void SunFlareMoving();
    /// Into a tunnel: headlight, the instrument light at high quality, the lamp glass's
    /// glow; the sun's glare goes.
    void SetOnTonnelLights();
    /// Out of a tunnel: the lights off, the glass back to daylight, the glare back.
    void SetOffTonnelLights();

    /// Puts the rider HorizontalMoveValue to the right of Target, keeping its height and
    /// its place along the road.
    void AlignToCenter();
    /// Measures the lateral limits from the border walls on either side; a car in the
    /// way leaves the last measured limit in force.
    void CheckToSidesCollision();

  private:
    void AddDistance();
    void SpeedControl();
    /// The displayed speed from speed, in the rider's units.
    void ShowSpeed();
    /// A crashed bike stands: its speed, and the speedometer and its needle with it, fall to 0
    /// at once.
    void StopAfterCrash();
    void MoveSpeedArrow();
    void CalculateRevs();
    void CalculateGearFactor();
    void GearChanging();
    void TiltSteering();
    void TiltUpdate(float tilt);
    void Lean();
    void MoveForward();
    /// Returns false when the camera's pose came out not a number: the frame ends there.
    bool CameraFollow();
    float CameraVibrationHeight(float currentHeight);
    void RearUpPose();
    void UpdateFieldOfView();
    void ApplyGraphicsQuality();
    void UseDefaultMirrors(engine::render::MeshRenderer& renderer);
    void SetHeadlightGlassGlow(const glm::vec4& emission);

    /// A speed or position that is not finite (from an input or a sum gone wrong) would carry
    /// the world with it: the road grows until the rider nears its end, which a NaN never
    /// does. The rider keeps its last good motion instead, and logs the fault once.
    void KeepMotionFinite();
    void SetStartAcceleration(bool on);
    void EndDrift();
    void EndRearUp();
    void SetDriftEffects(bool on);

    engine::render::Camera* camera_ = nullptr;  ///< on CameraObject
    struct Motion {
        glm::vec3 position{0.0f};
        float speed = 0.0f;
        float targetSpeed = 0.0f;
        float lateral = 0.0f;  ///< HorizontalMoveValue
    };
    Motion lastGoodMotion_;  ///< the last frame's motion that was all finite
    bool motionFaultLogged_ = false;
};

}  // namespace game
