#pragma once
// The engine sound of a motorbike, on the motorbike's own object. Three looping engine
// recordings play all the time and are mixed from the rider's revs, throttle and wheelie:
// the low-load loop's pitch follows the revs and it gives way as the high-load loop fades
// in under throttle; the throttle-push loop barks while the throttle is held and dies down
// over about a second and a half. Outside Playing the three are silenced, not stopped, so
// a resumed ride carries on from where the fades were.

#include <memory>

#include "engine/core/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
}  // namespace engine

namespace game {

class PlayerControls;

enum class EngineAudioOptions { Simple = 0, FourChannel = 1 };

class SoudController : public engine::Component {
  public:
    /// Simple makes only the high-load source; the mix then drives that one alone.
    EngineAudioOptions engineSoundStyle = EngineAudioOptions::FourChannel;
    std::shared_ptr<engine::AudioClip> lowAccelClip;   ///< low load, pitch follows the revs
    std::shared_ptr<engine::AudioClip> lowDecelClip;   ///< throttle push
    std::shared_ptr<engine::AudioClip> highAccelClip;  ///< high load
    engine::AudioSource* m_LowAccel = nullptr;         ///< made at start; null with Simple
    engine::AudioSource* m_LowDecel = nullptr;         ///< made at start; null with Simple
    engine::AudioSource* m_HighAccel = nullptr;        ///< made at start
    PlayerControls* m_CarController = nullptr;         ///< the rider whose engine this is
    float fadePushSound = 10.0f;  ///< push loop fade, 2.8..10; its volume is log10 of it
    float fadeVal = 0.0f;         ///< high-load fade, 1..10 once riding; volume log10 of it

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

  private:
    engine::AudioSource* SetUpEngineAudioSource(const std::shared_ptr<engine::AudioClip>& clip);
};

/// Gives bike its engine sound, driven by rider: the three engine loops on three sources
/// of bike's object. For the motorbike templates.
SoudController* AddEngineSound(engine::GameObject& bike, PlayerControls& rider);

}  // namespace game
