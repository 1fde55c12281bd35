#pragma once
// The smallest game scene a rider rides in: the rider "Player" built as a motorbike
// template builds it (facing world -z, with its camera, lights, sounds, hands, needle,
// mirrors and the ride effects), the HUD object "GUI_CONTROLLER" with its three ride buttons
// and the wheelie button, the road's reference point and the two border walls 7 units either
// side of it. Fields of the rider may be changed before the first frame, as a template would
// set them. The crash parts (solid body, side triggers, contact component) come only with
// AddCrashParts, so the steering and speed tests ride without bumping into anything.

#include <initializer_list>
#include <memory>
#include <set>
#include <string>

#include "tests/support/HeadlessGame.h"

namespace engine {
class AudioEngine;
class AudioSource;
class BoxCollider;
class GameObject;
class PlatformInput;
}  // namespace engine
namespace engine::render {
class MeshRenderer;
}  // namespace engine::render
namespace engine::ui {
class Button;
}  // namespace engine::ui

namespace game {

class CheckDeathReservCollider;
class GameUIController;
class PlayerControls;

class RiderScene : public testsupport::HeadlessGame {
  public:
    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr float kBorderX = 7.0f;  ///< inner faces of the walls at x = ±7
    static constexpr unsigned kCarLayer = 20;
    static constexpr unsigned kWallLayer = 9;

    RiderScene();
    ~RiderScene();

    /// Rides on from the next frame at this speed without any input: the minimum speed is
    /// set to it (the top speed to twice it), and the bike is already going at it.
    void RideAt(float steadySpeed);
    /// From the next frame on, exactly these keys are held and the tilt is this.
    void SetInputs(std::initializer_list<std::string> keysHeld, float tilt = 0.0f);
    void RunFrames(int count) { engine.RunFrames(count, kFrame); }

    /// A traffic car (layer 20, tagged "Car", a kinematic body 2 wide, 1.5 high and 4.5
    /// long) standing on the road at (x, z), with its driver switched off so that it stays
    /// put but still keeps its bump counter.
    engine::GameObject* AddCar(float x, float z = 0.0f, const std::string& name = "Car");
    /// The crash parts as a motorbike template adds them (a solid body of 0.9 x 1.6 x 2.6 on
    /// the rider, the bike model as the skin), the HUD's broken screens and its music.
    CheckDeathReservCollider& AddCrashParts();

    PlayerControls* rider = nullptr;
    GameUIController* hud = nullptr;
    engine::ui::Button* throttleButton = nullptr;
    engine::ui::Button* brakeButton = nullptr;
    engine::ui::Button* hornButton = nullptr;
    engine::ui::Button* wheelieButton = nullptr;
    /// The materials the rider's quality set-up looks for: the mirror glass in the body's and
    /// the handlebar's material lists, the headlight glass in the lamp's.
    engine::render::MeshRenderer* bodyRenderer = nullptr;
    engine::render::MeshRenderer* handlebarRenderer = nullptr;
    engine::render::MeshRenderer* lampRenderer = nullptr;
    engine::BoxCollider* riderBody = nullptr;  ///< set by AddCrashParts
    engine::AudioSource* music = nullptr;      ///< set by AddCrashParts

  private:
    std::set<std::string> heldKeys_;
};

}  // namespace game
