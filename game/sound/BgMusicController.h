#pragma once
// The music of a ride, in the game scene. When the scene starts it picks one of the seven
// tracks at random (the second twice as likely as the others) and plays it at the music
// volume; with the music at 0.1 or below, or the sound below 0.05, it switches the music
// and the pause music off for the whole ride. The HUD swaps the two players on pause.

#include <memory>

#include "engine/core/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

class BgMusicController : public engine::Component {
  public:
    engine::AudioSource* myAudioSource = nullptr;     ///< the ride music player
    engine::AudioSource* pauseAudioSource = nullptr;  ///< the pause music player
    std::shared_ptr<engine::AudioClip> curBgMusic;    ///< the track picked for this ride
    std::shared_ptr<engine::AudioClip> bgMusic1;
    std::shared_ptr<engine::AudioClip> bgMusic2;
    std::shared_ptr<engine::AudioClip> bgMusic3;
    std::shared_ptr<engine::AudioClip> bgMusic4;
    std::shared_ptr<engine::AudioClip> bgMusic5;
    std::shared_ptr<engine::AudioClip> bgMusic6;
    std::shared_ptr<engine::AudioClip> bgMusic7;

    void Start() override;

  private:
    /// No music this ride: both players' objects inactive.
    void SwitchOff();
};

/// The music objects of the game scene: "BgMusic" with the controller and the ride music
/// player, and "BgPauseMusic" with the pause music player (disabled until the HUD plays
/// it), both looping, with the seven tracks and the pause loop.
BgMusicController* AddRideMusic();

}  // namespace game
