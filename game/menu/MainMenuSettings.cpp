// The settings page of the main menu: the graphics radio group with the sun flare option
// (high quality only), and the music and sound volumes.
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/core/SettingsKeys.h"
#include "game/menu/MainMenuUIController.h"

namespace game {
namespace {

constexpr int kHighQuality = 2;

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

void Tick(engine::ui::Toggle* toggle, bool on) {
    if (toggle) toggle->SetValue(on);
}

}  // namespace

void MainMenuUIController::CheckGameSettings() {
    // The page is woken for a moment so that its widgets take their values, as they would
    // when the player opens it; the page flags do not change.
    SetActive(settingsMenuPanel, true);
    if (keys::GraphicsSettings.Exists()) {
        const int level = keys::GraphicsSettings.Get();
        if (level >= 0 && level <= kHighQuality) {
            engine::render::QualitySettings::SetQualityLevel(level);
            if (level == 2)
                SetHighVideoCheckbox();
            else if (level == 1)
                SetMediumVideoCheckbox();
            else
                SetLowVideoCheckbox();
        }
    } else {
        keys::GraphicsSettings.Set(1);
        SetMediumVideoCheckbox();
    }

    if (!keys::MusicSettings.Exists()) keys::MusicSettings.Set(1.0f);
    const float music = keys::MusicSettings.Get();
    if (musicSlider) musicSlider->SetValue(music);
    if (mainMenuAudioSource) {
        mainMenuAudioSource->volume = music;
        mainMenuAudioSource->SetEnabled(true);
    }

    if (!keys::SoundVolSettings.Exists()) keys::SoundVolSettings.Set(1.0f);
    const float sound = keys::SoundVolSettings.Get();
    if (soundSlider) soundSlider->SetValue(sound);
    engine::AudioListener::SetVolume(sound);
    ChangeMainMenuSoundVolume(sound);
    SetActive(settingsMenuPanel, false);
}

void MainMenuUIController::TickQuality(engine::ui::Toggle* chosen) {
    for (engine::ui::Toggle* option :
         {lowVideoSettingsCheckbox, mediumVideoSettingsCheckbox, highVideoSettingsCheckbox})
        Tick(option, option == chosen);
}

void MainMenuUIController::SwitchOffLensFlare() {
    SetActive(showSunLensFlareGO, false);
    Tick(showSunLensFlareCheckbox, false);
    keys::ShowSunLensFlare.Set(0);
}

void MainMenuUIController::SetLowVideoCheckbox() {
    TickQuality(lowVideoSettingsCheckbox);
    SwitchOffLensFlare();
}

void MainMenuUIController::SetMediumVideoCheckbox() {
    TickQuality(mediumVideoSettingsCheckbox);
    SwitchOffLensFlare();
}

void MainMenuUIController::SetHighVideoCheckbox() {
    TickQuality(highVideoSettingsCheckbox);
    SetActive(showSunLensFlareGO, true);
    CheckLensFlareSettings();
}

void MainMenuUIController::CheckLensFlareSettings() {
    if (keys::GraphicsSettings.Get() != kHighQuality) {
        SetActive(showSunLensFlareGO, false);
        return;
    }
    SetActive(showSunLensFlareGO, true);
    const int flare = keys::ShowSunLensFlare.Get();  // 0 while missing
    if (flare == 1)
        Tick(showSunLensFlareCheckbox, true);
    else if (flare == 0)
        Tick(showSunLensFlareCheckbox, false);
}

void MainMenuUIController::SetSunLensFlareCheckbox() {
    const int flare = keys::ShowSunLensFlare.Get();  // 0 while missing
    if (flare == 0) {
        Tick(showSunLensFlareCheckbox, true);
        keys::ShowSunLensFlare.Set(1);
    } else if (flare == 1) {
        Tick(showSunLensFlareCheckbox, false);
        keys::ShowSunLensFlare.Set(0);
    }
}

void MainMenuUIController::ChangeMainMenuSoundVolume(float val) {
    if (auto* own = GetComponent<engine::AudioSource>()) own->volume = val;
}

}  // namespace game
