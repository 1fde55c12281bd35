#pragma once
// The pursuit, on the police car "Car_Police" (on its pursuit zone, a trigger volume around
// the car reaching over the neighbouring lanes). A rider that passes through the zone showing
// 100 or more starts a pursuit: the rider's pursuitActive is set, the siren starts (its loop
// 2.16 s later, heard from the car with its doppler as it passes), the radio crackles 2.2 s
// in, and the car is let loose at twice the rider's top speed. While the pursuit lasts the
// roof lights flash red and blue every 0.25 s, with the screen's edges flashing with them, and
// the HUD shows the pursuit panel (PolicePursuitMenuController).
//
// The rider escapes by getting more than 300 away from the car: the car is switched off,
// which ends the pursuit (any switching off does, the game-over screen's included). Its first
// physics step outside a pursuit silences the siren, puts the lights out and slides the panel
// away; until then the panel keeps its last state.

#include <memory>

#include "engine/core/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
}  // namespace engine

namespace game {

class CarsObstaclesMovementPolice;
class PlayerControls;
class PolicePursuitMenuController;

class PoliceCarController : public engine::Component {
  public:
    /// The speedometer reading from which passing the car starts a pursuit.
    static constexpr float kPursuitStartSpeed = 100.0f;
    /// Farther than this from the car (units) the rider has escaped.
    static constexpr float kEscapeDistance = 300.0f;
    /// The car's speed at the start of a pursuit (units/s).
    static constexpr float kStartSpeed = 80.0f;
    /// From the siren's start to its loop (s).
    static constexpr float kSirenLoopDelay = 2.16f;
    /// From the pursuit's start to the first radio voice (s).
    static constexpr float kRadioDelay = 2.2f;
    /// From the second radio voice to the third (s).
    static constexpr float kRadioReplyDelay = 5.0f;

    engine::GameObject* player = nullptr;      ///< the rider, found at creation ("Player")
    PlayerControls* playerControls = nullptr;  ///< the rider component
    CarsObstaclesMovementPolice* carsObstaclesMovement = nullptr;  ///< the car's driver
    /// The HUD's pursuit panel, found at creation on "GUI_CONTROLLER".
    PolicePursuitMenuController* policePursuitMenuController = nullptr;
    engine::AudioSource* audioSource = nullptr;  ///< the siren's start and the radio
    std::shared_ptr<engine::AudioClip> sireneStartSound;
    engine::AudioSource* sireneLoop = nullptr;  ///< the looping siren, enabled in a pursuit
    std::shared_ptr<engine::AudioClip> policeVoice_1;
    std::shared_ptr<engine::AudioClip> policeVoice_2;
    std::shared_ptr<engine::AudioClip> policeVoice_3;
    engine::GameObject* sireneLightsGO = nullptr;    ///< the roof lights as a whole
    engine::GameObject* sireneLightsRed = nullptr;   ///< shown, then hidden, every 0.25 s
    engine::GameObject* sireneLightsBlue = nullptr;  ///< the other way round
    bool temp = false;                               ///< the clean-up after a pursuit is done
    float sireneChangeColorDelay = 0.25f;            ///< between two flashes (s)
    float sireneChangeColorNextIter = 0.0f;          ///< game clock of the next flash (s)

    /// Finds the rider and the HUD's pursuit panel.
    void Awake() override;
    /// The rider escaped: the car goes.
    void Update() override;
    /// Lights, siren and panel, in a pursuit and once after it.
    void FixedUpdate() override;
    /// The pursuit is over, whatever switched the car off.
    void OnDisable() override;
    /// The rider in the zone at 100 or more, with no pursuit running, starts one.
    void OnTriggerEnter(engine::Collider& other) override;

    void PlayPoliceRadioVoices_1();
    /// The second voice, and the third 5 s later.
    void PlayPoliceRadioVoices_2();
    void _PlayPoliceRadioVoices_2();

  private:
    void StartPursuit();
    void FlashLights();
};

}  // namespace game
