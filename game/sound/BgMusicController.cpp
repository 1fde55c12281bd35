#include "game/sound/BgMusicController.h"

#include <array>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/core/GameNames.h"
#include "game/core/SettingsKeys.h"
#include "game/sound/RideMusic.h"

namespace game {
namespace {

/// At or below this music volume the ride has no music.
constexpr float kMusicOffAtOrBelow = 0.1f;
/// Below this sound volume neither: the player has turned the sound off.
constexpr float kSoundOffBelow = 0.05f;

engine::AudioSource* MusicPlayer(engine::GameObject& object) {
    auto* player = object.AddComponent<engine::AudioSource>();
    player->playOnAwake = false;
    player->loop = true;
    return player;
}

}  // namespace

void BgMusicController::Start() {
    const float music = keys::MusicSettings.Get();
    if (music > kMusicOffAtOrBelow) {
        myAudioSource->volume = music;
        pauseAudioSource->volume = music;
        // Eight draws over seven tracks: the second comes up for two of them.
        const std::array<const std::shared_ptr<engine::AudioClip>*, 8> byDraw = {
            &bgMusic1, &bgMusic2, &bgMusic3, &bgMusic4, &bgMusic5, &bgMusic6, &bgMusic7, &bgMusic2};
        curBgMusic = *byDraw[static_cast<size_t>(engine::Random::Range(0, 8))];
        myAudioSource->clip = curBgMusic;
        myAudioSource->Play();
    } else {
        SwitchOff();
    }
    if (keys::SoundVolSettings.Get() < kSoundOffBelow) SwitchOff();
}

void BgMusicController::SwitchOff() {
    gameObject().SetActive(false);
    pauseAudioSource->gameObject().SetActive(false);
}

BgMusicController* AddRideMusic() {
    engine::GameObject* music = engine::GameObject::Create(std::string(object_name::BgMusic));
    auto* controller = music->AddComponent<BgMusicController>();
    controller->myAudioSource = MusicPlayer(*music);
    engine::GameObject* pause = engine::GameObject::Create("BgPauseMusic");
    controller->pauseAudioSource = MusicPlayer(*pause);
    controller->pauseAudioSource->clip = sound::PauseMusic();
    controller->pauseAudioSource->SetEnabled(false);
    const auto& tracks = sound::RideTracks();
    controller->bgMusic1 = tracks[0];
    controller->bgMusic2 = tracks[1];
    controller->bgMusic3 = tracks[2];
    controller->bgMusic4 = tracks[3];
    controller->bgMusic5 = tracks[4];
    controller->bgMusic6 = tracks[5];
    controller->bgMusic7 = tracks[6];
    return controller;
}

}  // namespace game
