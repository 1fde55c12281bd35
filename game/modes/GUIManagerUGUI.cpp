#include "game/modes/GUIManagerUGUI.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RequiredLookup.h"
#include "engine/core/Time.h"
#include "engine/render/Application.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Screen.h"
#include "game/core/GameNames.h"
#include "game/core/MainMenuScene.h"
#include "game/core/SettingsKeys.h"
#include "game/hud/GameUIController.h"
#include "game/ride/PlayerControls.h"

namespace game {
namespace {

/// A player whose music is switched off for the ride (its object hidden) stays quiet.
void PlayIfOn(engine::AudioSource& music) {
    if (music.isActiveAndEnabled()) music.Play();
}

}  // namespace

void GUIManagerUGUI::Start() {
    engine::render::Screen::SetNeverSleep(true);
    engine::render::Application::SetTargetFrameRate(60);
    Player = &engine::FindRequired(*this, object_name::Player);
    p = &engine::GetRequiredComponent<PlayerControls>(*this, *Player);
    UI_CTRL = &engine::FindRequiredComponent<GameUIController>(*this, object_name::GuiController);
    GamePreferencesReload();
}

void GUIManagerUGUI::Update() {
    if (p->CurrentGameState == GameState::Dead && !isDeadModeStarted) {
        UI_CTRL->SetDeactivePauseBtn();
        UI_CTRL->SetActiveGameOverMenu();
        isDeadModeStarted = true;
    }
}

bool GUIManagerUGUI::CanPause() const {
    // Before the first frame the rider is not found yet, and not riding either.
    return p && p->CurrentGameState == GameState::Playing;
}

void GUIManagerUGUI::hitGamePlayPause() {
    p->SetGameState(GameState::Pause);
    // The rider holds the time scale at 0 from its next frame; set now, no physics step of
    // the coming frame can crash a paused ride.
    engine::Time::SetTimeScale(0.0f);
    UI_CTRL->bgMusicAudioSource->SetEnabled(false);
    UI_CTRL->bgPauseMusic->SetEnabled(true);
    PlayIfOn(*UI_CTRL->bgPauseMusic);
}

void GUIManagerUGUI::hitGamePlayResume() {
    p->SetGameState(GameState::Playing);
    UI_CTRL->bgPauseMusic->SetEnabled(false);
    UI_CTRL->bgMusicAudioSource->SetEnabled(true);
    PlayIfOn(*UI_CTRL->bgMusicAudioSource);
}

void GUIManagerUGUI::HitGamePlayReload() {
    p->SetGameState(GameState::Stopped);
}

void GUIManagerUGUI::hitGamePlayMainMenu() {
    p->SetGameState(GameState::Stopped);
    LoadMainMenuScene();
}

void GUIManagerUGUI::GamePreferencesReload() {
    if (keys::GraphicsSettings.Exists()) {
        const int level = keys::GraphicsSettings.Get();
        if (level >= 0 && level < engine::render::QualitySettings::kLevelCount)
            engine::render::QualitySettings::SetQualityLevel(level);
    }
    if (keys::SoundVolSettings.Exists())
        engine::AudioListener::SetVolume(keys::SoundVolSettings.Get());
}

}  // namespace game
