// The tutorial over the first rides and the start press that follows it: "Got it" closes it
// for this ride only, "Don't show again" ticks its box for 0.7 s and closes it for good, and the
// start button is pressed by itself once per scene load, after the tutorial is out of the way.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/core/GameNames.h"
#include "game/core/SettingsKeys.h"
#include "game/hud/GameUIController.h"
#include "game/modes/GameTutorialsController.h"
#include "tests/game/scenes/GameScreensScene.h"

namespace game {
namespace {

class TutorialTest : public testing::Test, protected GameScreensScene {
  protected:
    void StartRide() {
        Start("OneWayMode");
        // Found through the HUD: a tutorial hidden for good, or a start button pressed in the
        // first frame, is an inactive child of it.
        tutorial = &hud->transform().Find(object_name::TutorialPanel)->gameObject();
        startButton = &hud->transform().Find("StartGameBtn")->gameObject();
        ASSERT_NE(tutorial, nullptr);
        ASSERT_NE(startButton, nullptr);
    }
    bool TutorialShown() const { return tutorial->activeInHierarchy(); }
    TutorialState State() const {
        return tutorial->GetComponent<GameTutorialsController>()->state();
    }
    /// The start press hands over from the start button to the pause button.
    bool StartPressed() const { return !startButton->activeInHierarchy() && Shown("PauseBtn"); }

    engine::GameObject* tutorial = nullptr;
    engine::GameObject* startButton = nullptr;
};

TEST_F(TutorialTest, GotItClosesItForThisRideOnlyAndThenTheRideStarts) {
    StartRide();
    EXPECT_TRUE(TutorialShown());
    Seconds(2.0f);
    EXPECT_FALSE(StartPressed()) << "no start press while the tutorial shows";
    Click("IgnoreBtn");
    EXPECT_EQ(State(), TutorialState::Closing);
    Seconds(1.0f);
    EXPECT_FALSE(TutorialShown());
    EXPECT_TRUE(StartPressed());
    EXPECT_FALSE(keys::AllowShowTutorial.Exists());

    StartRide();
    EXPECT_TRUE(TutorialShown()) << "it shows again at the next ride";
    EXPECT_FALSE(StartPressed());
}

TEST_F(TutorialTest, DontShowAgainTicksForSevenTenthsThenClosesItForGood) {
    StartRide();
    const engine::GameObject* tick = tutorial->GetComponent<GameTutorialsController>()->checkSprite;
    EXPECT_FALSE(tick->activeInHierarchy());
    Click("DontShowBtn");
    Seconds(0.65f);
    EXPECT_TRUE(tick->activeInHierarchy());
    EXPECT_EQ(State(), TutorialState::Closing);
    EXPECT_FALSE(keys::AllowShowTutorial.Exists()) << "nothing kept before the tick has shown";
    EXPECT_FALSE(StartPressed());
    Seconds(0.1f);
    EXPECT_TRUE(keys::AllowShowTutorial.Exists());
    Seconds(1.0f);
    EXPECT_FALSE(TutorialShown());
    EXPECT_TRUE(StartPressed());

    StartRide();
    EXPECT_FALSE(TutorialShown()) << "never again";
    EXPECT_TRUE(StartPressed()) << "with no tutorial the start is pressed in the first step";
}

TEST_F(TutorialTest, TheStartIsPressedOncePerSceneLoad) {
    keys::AllowShowTutorial.Set(1);
    StartRide();
    Seconds(0.1f);
    ASSERT_TRUE(StartPressed());
    // The start button back as if the press had not happened: no second press comes.
    startButton->SetActive(true);
    Seconds(1.0f);
    EXPECT_TRUE(startButton->activeInHierarchy());
}

}  // namespace
}  // namespace game
