#pragma once
// The rider: the component on the motorbike object named "Player". It owns the ride's
// state, the bike's speed, gearbox and revs, the distance ridden and the forward motion,
// the tilt steering and the horn, and carries the fields of the crash checks, the wheelie
// and jump and the rider camera. Other components read and write its public fields
// directly; most of them do their per-frame work only while CurrentGameState is Playing.
//
// The motorbike templates face world -z: the rider travels along -z and its right-hand
// side is world -x. Speeds are world units per second, angles degrees. Throttle, brake and
// steering act once per rendered frame, not per second: the game runs at 60 frames.

#include <cstdint>
#include <memory>
#include <string>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "game/core/GameState.h"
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

    GameUIController* gameUIController = nullptr;  ///< HUD, found by name "GUI_CONTROLLER"
    float speed = 0.0f;                            ///< forward speed; starts at minSpeed
    float curSpeedMetric = 0.0f;                   ///< speed as displayed, km/h or mph
    bool isMetricSystem = true;                    ///< km/h when set, mph otherwise
    engine::Transform* Target = nullptr;           ///< the road's lateral reference point
    float JumpSpeed = 10.0f;                       ///< upward speed while jumping
    float JumpHeight = 2.0f;                       ///< ground clearance at which a jump ends
    float rightvalue = 0.0f;        ///< world x of the right border's inner face (negative x)
    float leftvalue = 0.0f;         ///< world x of the left border's inner face (positive x)
    std::uint32_t GroundLayer = 0;  ///< layer mask of the ground a jump measures against
    engine::GameObject* CameraObject = nullptr;  ///< the rider's view, the scene's main camera
    glm::vec3 startCamLocalPos{0.0f};            ///< camera rest position
    float trimbleCamY = 0.001f;                  ///< camera vibration amplitude and direction
    float startTrimbleCamTime = 0.0f;
    std::uint32_t EnemyAndWallLayer = 0;  ///< layer mask of cars, obstacles and border walls
    float Deathdist = 0.5f;               ///< crash distance ahead of the rider
    bool jump = false;                    ///< a jump is in progress
    float CacheJumpSpeed = 0.0f;
    bool dead = false;                         ///< set by Die, cleared only by a revival
    CrashCause crashCause = CrashCause::None;  ///< what the first crash of the ride was
    glm::vec3 cameraLocalPosition{0.0f};
    glm::vec3 prevCameraPos{0.0f};
    engine::GameObject* tempref = nullptr;  ///< child made at start, for the lateral alignment
    GameState CurrentGameState = GameState::Stopped;
    float Distance = 0.0f;             ///< world units ridden
    float TargetSpeed = 5.0f;          ///< the speed the bike is heading for
    float HorizontalMoveValue = 0.0f;  ///< offset from Target along the rider's right
    float PartialDist = 0.0f;          ///< the tilt integrated so far
    engine::Rigidbody* bikeRigidBody = nullptr;
    float powerRange = 0.04f;         ///< throttle response per frame
    float brakeRange = 0.08f;         ///< brake response per frame
    float acceleration = 0.0f;        ///< TargetSpeed / tempMaxSpeed, for the engine sound
    int cur_GearNum = 0;              ///< 0..3
    float m_GearFactor = 0.0f;        ///< position within the gear's speed band, smoothed, 0..1
    float m_Topspeed = 35.0f;         ///< top speed without a wheelie
    float minSpeed = 10.0f;           ///< lowest target speed
    float Revs = 0.0f;                ///< engine revs, 0..1
    float m_RevRangeBoundary = 1.0f;  ///< where the revs of the lowest gear top out
    engine::Transform* steerWheelT = nullptr;  ///< handlebar
    engine::Transform* bikeT = nullptr;        ///< bike body that leans
    bool startAcceleration = false;            ///< throttle applied this frame
    bool accelerBtnPressed = false;            ///< throttle button held
    bool accelerBtnReleased = false;           ///< brake button held
    float curSpin = 0.0f;  ///< lean, degrees; the handlebar turns by this at the lowest speed
    float prevSpin = 0.0f;
    float prevInputAccel = 0.0f;
    float maxWheelSpin = 8.0f;                  ///< lean limit
    float dampSpeed = 0.0f;                     ///< velocity carried by the lean smoothing
    engine::Transform* speedArrow_T = nullptr;  ///< speedometer needle
    engine::render::Animator* rightHandAnimator = nullptr;  ///< "StartAcceleration"
    engine::render::Animator* leftHandAnimator = nullptr;   ///< "StartGearChange"
    bool useMobileInputs = false;                           ///< tilt steering enabled
    engine::GameObject* dustParticles = nullptr;
    bool carWasTouched = false;  ///< a slow bump into a car: the bike is slowed
    bool rightCarTouch = false;  ///< something beside the rider on its right
    bool leftCarTouch = false;   ///< something beside the rider on its left
    bool frontCarTouch = false;  ///< something right ahead of the rider
    std::shared_ptr<engine::AudioClip> quickWindBlowSound;  ///< close-overtake whoosh
    engine::AudioSource* audioSource = nullptr;             ///< the rider's one-shot sounds
    float brakingTime = 0.0f;                               ///< seconds of continuous braking
    engine::GameObject* brakesDriftSound = nullptr;         ///< active while drifting
    bool isDrifted = false;                                 ///< hard-braking drift in progress
    std::shared_ptr<engine::render::Material> defaultMirrorsMaterial;
    engine::GameObject* rearMirrorsCamGO = nullptr;
    engine::Transform* bikeAndCam_T = nullptr;  ///< parent of bike and camera, pitched in a wheelie
    bool isRearUpActive = false;                ///< wheelie in progress
    engine::ui::Sprite* rearUpScaleSprite = nullptr;  ///< the HUD's wheelie charge display
    std::shared_ptr<engine::AudioClip> rearUpSound;
    std::shared_ptr<engine::AudioClip> rearDownSound;
    engine::GameObject* rearUpLoopAudioSource = nullptr;
    engine::render::Projector* frontLight = nullptr;  ///< headlight
    engine::render::Light* speedoLight = nullptr;     ///< instrument light; some bikes have none
    engine::render::MeshRenderer* bikeWheelRenderer = nullptr;  ///< holds the headlight glass
    engine::AudioSource* signalBeepSound = nullptr;             ///< horn
    bool isBikeInTonnel = false;
    engine::render::MeshRenderer* bikeBodyRenderer = nullptr;
    bool pursuitActive = false;     ///< a police pursuit is running
    float pursuitStartTime = 0.0f;  ///< game clock when it began
    engine::Transform* lensFlareT = nullptr;
    engine::render::LensFlare* lensFlare = nullptr;
    float lensFlareCenterDelayX = 0.0f;
    std::string curMotorbikeName;  ///< from the settings; picks the needle's scale
    bool change = true;            ///< steering enabled
    float k = 0.0f;                ///< current field of view
    bool allowToDisableEnemyColliders = false;
    float checkDist = 50.0f;    ///< reach of the border rays
    float tempMaxSpeed = 0.0f;  ///< the speed cap now: m_Topspeed, raised in a wheelie
    bool allowRearUpSound = false;
    bool allowRearDownSound = false;
    float rearUpCharge = 0.0f;  ///< wheelie gauge, 0..1
    bool allowSunFlare = false;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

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
