// The ride's pause and the ways off it, in the game scene as the program starts it: every way
// to pause holds the ride still with the pause music on and the engine quiet until it rides
// on; the back-to-menu popup holds the rider paused; Escape never ends a ride, the phone's
// back key leaves it; the restart begins a fresh ride behind the preloader; and the scene's
// start applies the player's graphics and sound settings.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/QualitySettings.h"
#include "game/core/SettingsKeys.h"
#include "game/hud/GameUIController.h"
#include "game/modes/GUIManagerUGUI.h"
#include "game/modes/PlayerScoreUGUI.h"
#include "game/ride/PlayerControls.h"
#include "game/sound/SoudController.h"
#include "tests/game/scenes/GameScreensScene.h"
#include "tests/support/VirtualPad.h"

namespace game {
namespace {

class GameScreensPauseTest : public testing::Test, protected GameScreensScene {
  protected:
    ~GameScreensPauseTest() override { engine::render::QualitySettings::SetQualityLevel(2); }

    float RiderZ() const { return rider->transform().position().z; }

    /// The three engine loops' loudest volume now.
    float EngineLoudness() const {
        float loudest = 0.0f;
        const auto* sound = rider->gameObject().GetComponentInChildren<SoudController>();
        for (const engine::AudioSource* source :
             {sound->m_LowAccel, sound->m_LowDecel, sound->m_HighAccel})
            if (source) loudest = std::max(loudest, source->volume);
        return loudest;
    }

    void ExpectPausedAndStill() {
        EXPECT_EQ(rider->CurrentGameState, GameState::Pause);
        EXPECT_EQ(hud->screenState(), ScreenState::Paused);
        EXPECT_EQ(engine::Time::timeScale(), 0.0f);
        EXPECT_TRUE(Shown("PauseMenu"));
        EXPECT_FALSE(Shown("PauseBtn")) << "the pause menu takes the pause button's place";
        EXPECT_TRUE(hud->bgPauseMusic->isActiveAndEnabled());
        EXPECT_TRUE(hud->bgPauseMusic->isPlaying());
        EXPECT_FALSE(hud->bgMusicAudioSource->isActiveAndEnabled());
        const float z = RiderZ();
        const int points = score->CurrentPlayerScore;
        Seconds(1.0f);
        EXPECT_EQ(RiderZ(), z) << "nothing of the ride moves";
        EXPECT_EQ(score->CurrentPlayerScore, points);
        EXPECT_EQ(EngineLoudness(), 0.0f) << "the engine is quiet";
    }

    void ExpectRidingOn() {
        EXPECT_EQ(rider->CurrentGameState, GameState::Playing);
        EXPECT_EQ(hud->screenState(), ScreenState::Riding);
        EXPECT_FALSE(Shown("PauseMenu"));
        EXPECT_TRUE(Shown("PauseBtn"));
        EXPECT_FALSE(hud->bgPauseMusic->isActiveAndEnabled());
        EXPECT_TRUE(hud->bgMusicAudioSource->isPlaying());
        const float z = RiderZ();
        Seconds(0.5f);
        EXPECT_LT(RiderZ(), z) << "the ride goes on down the road";
    }
};

TEST_F(GameScreensPauseTest, EveryWayToPauseHoldsTheRideStillUntilItRidesOn) {
    struct Case {
        const char* what;
        std::function<void()> pause;
        std::function<void()> rideOn;
    };
    const Case cases[] = {
        {"the pause button and resume", [&] { Click("PauseBtn"); }, [&] { Click("ResumeBtn"); }},
        {"Escape, twice", [&] { Tap("Escape"); }, [&] { Tap("Escape"); }},
        {"P, twice", [&] { Tap("P"); }, [&] { Tap("P"); }},
        {"the pad's Start, then B", [&] { Tap("Gamepad Start"); }, [&] { Tap("Gamepad B"); }},
        {"the keys on the pause menu's focus", [&] { Tap("Escape"); }, [&] { Tap("Return"); }},
        {"the window losing focus, and back",
         [&] {
             engine.NotifyApplicationPause(true);
             engine.RunFrame(kFrame);
             engine.NotifyApplicationPause(false);
             engine.RunFrame(kFrame);
         },
         [&] { Click("ResumeBtn"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start();
        Seconds(1.0f);
        c.pause();
        ExpectPausedAndStill();
        c.rideOn();
        ExpectRidingOn();
        EXPECT_EQ(ActiveScene(), "Game") << "no way of pausing leaves the ride";
    }
}

TEST_F(GameScreensPauseTest, UnpluggingThePadThatSteersPausesTheRideAndNeverResumesIt) {
    testsupport::PadSubsystem pads;
    ASSERT_TRUE(pads.ok());
    Start();
    testsupport::VirtualPad pad;
    testsupport::VirtualPad::Pump();
    engine.RunFrame(kFrame);
    pad.SetAxis(SDL_CONTROLLER_AXIS_LEFTX, 30000);
    for (int frame = 0; frame < 30; ++frame) {
        testsupport::VirtualPad::Pump();
        engine.RunFrame(kFrame);
    }
    ASSERT_EQ(hud->screenState(), ScreenState::Riding);
    pad.Unplug();
    testsupport::VirtualPad::Pump();
    engine.RunFrame(kFrame);
    ExpectPausedAndStill();
    Click("ResumeBtn");
    ExpectRidingOn();
}

TEST_F(GameScreensPauseTest, ThePopupHoldsTheRiderPausedUntilNo) {
    for (const char* no : {"BackToMainMenuPopupNoBtn", "Escape"}) {
        SCOPED_TRACE(no);
        Start();
        Seconds(1.0f);
        Click("ShowBackToMainMenuPopupBtn");
        EXPECT_EQ(hud->screenState(), ScreenState::Popup);
        EXPECT_TRUE(Shown("GoToMainMenuPopup"));
        EXPECT_EQ(rider->CurrentGameState, GameState::Pause);
        EXPECT_EQ(engine::Time::timeScale(), 0.0f);
        const float z = RiderZ();
        Seconds(1.0f);
        EXPECT_EQ(RiderZ(), z) << "the ride stands still while the popup asks";
        if (std::string(no) == "Escape")
            Tap(no);
        else
            Click(no);
        EXPECT_FALSE(Shown("GoToMainMenuPopup"));
        EXPECT_EQ(rider->CurrentGameState, GameState::Playing);
        Seconds(0.5f);
        EXPECT_LT(RiderZ(), z);
    }
}

TEST_F(GameScreensPauseTest, YesAndThePhonesBackKeyLeaveForTheMainMenuAtFullSpeed) {
    engine::SceneManager::Register("MainMenu", 1, [](engine::Scene&) {});
    struct Case {
        const char* what;
        std::function<void()> leave;
    };
    const Case cases[] = {
        {"the popup's yes",
         [&] {
             Click("ShowBackToMainMenuPopupBtn");
             Click("BackToMainMenuPopupYesBtn");
         }},
        {"the pause menu's main menu",
         [&] {
             Click("PauseBtn");
             Click("MainMenuBtn");
         }},
        {"the back key while riding", [&] { Tap("AC Back"); }},
        {"the back key while paused",
         [&] {
             Tap("Escape");
             Tap("AC Back");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start();
        Seconds(1.0f);
        c.leave();
        engine.RunFrame(kFrame);
        EXPECT_EQ(ActiveScene(), "MainMenu");
        EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "the menu does not inherit the pause";
    }
}

TEST_F(GameScreensPauseTest, WithoutAMainMenuLeavingStartsAFreshRideAndSaysSo) {
    engine::LogCapture log;
    Start();
    Seconds(1.0f);
    keys::CloseOvertakes.Set(4);
    Click("PauseBtn");
    Click("MainMenuBtn");
    ASSERT_TRUE(WaitForReload(1.0f));
    EXPECT_EQ(ActiveScene(), "Game");
    EXPECT_TRUE(
        log.Contains("No main menu in this build: the game scene starts a fresh ride instead"));
    EXPECT_EQ(keys::CloseOvertakes.Get(), 0) << "as the menu's ride button, a ride from nothing";
    EXPECT_EQ(rider->CurrentGameState, GameState::Playing);
}

TEST_F(GameScreensPauseTest, APauseInTheFrameOfACrashDoesNotHoldTheDeadRide) {
    Start();
    Seconds(1.0f);
    rider->DieOf(CrashCause::Other);
    Click("PauseBtn");
    EXPECT_EQ(rider->CurrentGameState, GameState::Dead);
    EXPECT_FALSE(Shown("PauseMenu"));
    Tap("Escape");
    EXPECT_FALSE(Shown("PauseMenu"));
    Seconds(1.7f);
    EXPECT_TRUE(Shown("GameOverMenu"));
}

TEST_F(GameScreensPauseTest, RestartBeginsAFreshRideBehindThePreloader) {
    Start();
    Seconds(1.0f);
    score->CurrentPlayerScore = 77;
    keys::CloseOvertakes.Set(2);
    Click("PauseBtn");
    Click("ReloadBtn");
    EXPECT_EQ(hud->screenState(), ScreenState::Loading);
    EXPECT_TRUE(Shown("PreloaderPanel"));
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    Tap("Escape");
    Tap("Return");
    EXPECT_EQ(hud->screenState(), ScreenState::Loading) << "no key reaches the screens beneath";
    for (const auto* key : {&keys::CurScore, &keys::CloseOvertakes}) EXPECT_EQ(key->Get(), 0);
    EXPECT_EQ(keys::Distance.Get(), 0.0f) << "the stopped ride hands nothing on";
    ASSERT_TRUE(WaitForReload(13.0f));
    EXPECT_EQ(score->CurrentPlayerScore, 0);
    EXPECT_EQ(score->Distance, 0.0f);
    EXPECT_EQ(keys::CloseOvertakes.Get(), 0);
}

TEST_F(GameScreensPauseTest, TheScenesStartAppliesTheGraphicsAndSoundSettings) {
    struct Case {
        int graphics;
        int expectedLevel;
    };
    for (const Case& c : {Case{2, 2}, Case{0, 0}, Case{5, 1}, Case{-1, 1}}) {
        SCOPED_TRACE(c.graphics);
        engine::render::QualitySettings::SetQualityLevel(1);
        keys::GraphicsSettings.Set(c.graphics);
        keys::SoundVolSettings.Set(0.3f);
        Start();
        EXPECT_EQ(engine::render::QualitySettings::GetQualityLevel(), c.expectedLevel);
        EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.3f);
    }
}

}  // namespace
}  // namespace game
