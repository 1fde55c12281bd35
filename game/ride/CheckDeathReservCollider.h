#pragma once
// The rider's solid contacts with traffic cars and road-side objects. It sits on the rider's
// object, next to the rider's solid collider, whose contacts it hears.
//   A car touched at up to three times the minimum speed is a bump: the rider slows for a
//   second (the car counts the bump itself), and the rider is pushed out of the
//   car sideways after the frame's updates unless the car is right ahead.
//   A car touched faster ends the ride: crunch, broken screen, music off, the car stops
//   taking part in the physics and the camera is thrown, to look back at the car.
//   A border wall scraped at up to twice the minimum speed screeches and throws sparks on the
//   side the wall is on; scraped faster it ends the ride the same way, the camera thrown once.
//   The front ray's crash, which the rider finds itself, looks like a crash too: crunch,
//   broken screen, music off, and the bike bouncing back with a jolt (the camera stays on).

#include <memory>

#include "engine/core/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
class Collider;
class GameObject;
class Transform;
struct Collision;
}  // namespace engine

namespace game {

class CrashCameraFlight;
class GameUIController;
class HeadOnJolt;
class PlayerControls;

class CheckDeathReservCollider : public engine::Component {
  public:
    /// A car bump is survivable up to this many times the rider's minimum speed.
    static constexpr float kCarBumpSpeedFactor = 3.0f;
    /// A wall scrape is survivable up to this many times the rider's minimum speed.
    static constexpr float kWallScrapeSpeedFactor = 2.0f;
    /// The bump slows the rider this long, in seconds.
    static constexpr float kBumpSlowdown = 1.0f;

    PlayerControls* playerControls = nullptr;
    engine::GameObject* bikeSkin = nullptr;         ///< the visible bike, hidden in a crash
    engine::Collider* curCollission = nullptr;      ///< the car collider of the current contact
    engine::Collider* playerCollider = nullptr;     ///< the rider's solid collider
    bool insideCar = false;                         ///< in solid contact with a traffic car
    std::shared_ptr<engine::AudioClip> deathSound;  ///< the crash
    std::shared_ptr<engine::AudioClip> impactToObstacleSound;  ///< a bump
    engine::GameObject* sideBoardsScrapeAudio = nullptr;  ///< wall-scrape loop, on while scraping
    engine::AudioSource* audioSource = nullptr;           ///< plays the one-shot sounds
    engine::GameObject* curBrokenScreen = nullptr;        ///< the HUD's crack image for this ride
    engine::GameObject* gameCamera = nullptr;   ///< the rider camera, with a disabled collider
    CrashCameraFlight* cameraFlight = nullptr;  ///< on gameCamera, off until a throw
    HeadOnJolt* headOnJolt = nullptr;           ///< on this object, off until a head-on crash
    engine::GameObject* collisionSparksRight = nullptr;
    engine::GameObject* collisionSparksLeft = nullptr;
    GameUIController* gameUIController = nullptr;  ///< found by name "GUI_CONTROLLER"
    bool isDeathSoundPlayed = false;  ///< the wall crash has been heard and the camera thrown

    /// Finds the HUD and picks one of its three broken-screen images at random.
    void Start() override;
    /// Shows the front ray's crash; pushes the rider out of the car it is inside.
    void LateUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;

    /// The end of a bump's slowdown; run as a scheduled call.
    void ResetCarWasTouchedEvent();
    /// The camera leaves the bike and tumbles a few metres ahead, further the faster the bike
    /// went, to look back at the crashed car; the bike leaves the physics and the picture. A
    /// camera already thrown flies on as it was.
    void ThrowCameraInCrash();

  private:
    void BumpIntoCar();
    void CrashIntoCar(const engine::Collision& collision);
    void CrashHeadOn();
    void ScrapeWall();
    void ShowCrashScreen();
    void StopScraping();
    /// Moves the rider to world x, with the steering's lateral offset, so that the next
    /// frame's steering keeps it there.
    void MoveSidewaysTo(float x);

    const engine::Transform* wreck_ = nullptr;  ///< the car crashed into, for the camera
    float wreckHalfWidth_ = 0.0f;
};

}  // namespace game
