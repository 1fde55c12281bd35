// The screens around the ride on every landscape screen from a 4:3 tablet to a 19.5:9 phone:
// each button is a large target inside the screen, clear of the others, with its caption
// inside it; the results fit their card with the largest figures a ride gives; every button
// answers a click; and the buttons keep the names input scripts press them by.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "game/content/hud/BackToMenuPopup.h"
#include "game/content/hud/GameHud.h"
#include "game/content/hud/GameOverScreen.h"
#include "game/content/hud/GameScreens.h"
#include "game/content/hud/PauseMenu.h"
#include "game/hud/GameUIController.h"
#include "game/hud/MessageBlock.h"
#include "game/modes/GameOverInterstitial.h"
#include "game/modes/GameOverMenu.h"
#include "game/ride/PlayerControls.h"
#include "tests/support/HeadlessGame.h"

namespace game::content {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kLargeTarget = 64.0f;  ///< virtual pixels of 720: about 9 mm on a phone
constexpr float kWidths[] = {960.0f, 1280.0f, 1560.0f};  ///< 4:3, 16:9, 19.5:9 at 720 high

using engine::ui::Rect;

bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.min.x >= outer.min.x && inner.max.x <= outer.max.x && inner.min.y >= outer.min.y &&
           inner.max.y <= outer.max.y;
}

class GameScreensLayoutTest : public testing::Test, protected testsupport::HeadlessGame {
  protected:
    GameScreensLayoutTest() : HeadlessGame({.physics = false, .audio = false}) {
        rider = engine::GameObject::Create("Player")->AddComponent<PlayerControls>();
        rider->SetEnabled(false);
        hud = BuildGameHud();
        // The screen is looked at here, not run: its results need a ride.
        gameOver()->SetEnabled(false);
        hud.controller->gameOverMenu->GetComponent<GameOverInterstitial>()->SetEnabled(false);
    }
    ~GameScreensLayoutTest() override { LayOut(1280.0f); }

    GameOverMenu* gameOver() const {
        return hud.controller->gameOverMenu->GetComponent<GameOverMenu>();
    }

    void LayOut(float width) {
        engine::render::Canvas::Current().SetVirtualSize({width, 720.0f});
        engine::render::Canvas::Current().SetWindowSize({width, 720.0f});
        engine.RunFrame(kFrame);
    }

    /// Shows only this screen of the three and lays it out.
    void ShowOnly(engine::GameObject* screen, float width) {
        for (engine::GameObject* each :
             {hud.controller->pauseMenu, hud.controller->goToMainMenuPopup_GO,
              hud.controller->gameOverMenu})
            each->SetActive(each == screen);
        LayOut(width);
    }

    static Rect RectOf(const engine::GameObject& object) {
        return object.GetComponent<engine::ui::Widget>()->rect();
    }

    static std::vector<engine::ui::Button*> ButtonsOf(const engine::GameObject& screen) {
        return screen.GetComponentsInChildren<engine::ui::Button>();
    }

    PlayerControls* rider = nullptr;
    GameHud hud;
};

TEST_F(GameScreensLayoutTest, ButtonsAreLargeSeparateInsideTheScreenAndHoldTheirCaptions) {
    for (engine::GameObject* screen :
         {hud.controller->pauseMenu, hud.controller->goToMainMenuPopup_GO,
          hud.controller->gameOverMenu}) {
        for (float width : kWidths) {
            SCOPED_TRACE(screen->name + " on a canvas " + std::to_string(int(width)) + " wide");
            ShowOnly(screen, width);
            const std::vector<engine::ui::Button*> buttons = ButtonsOf(*screen);
            ASSERT_GE(buttons.size(), 2u);
            const Rect canvas{{0.0f, 0.0f}, {width, 720.0f}};
            for (size_t i = 0; i < buttons.size(); ++i) {
                const engine::GameObject& button = buttons[i]->gameObject();
                const Rect r = RectOf(button);
                EXPECT_GE(r.size().y, kLargeTarget) << button.name;
                EXPECT_GE(r.size().x, kLargeTarget) << button.name;
                EXPECT_TRUE(Inside(r, canvas)) << button.name << " is off the screen";
                for (const auto* caption : button.GetComponentsInChildren<engine::ui::Label>())
                    EXPECT_TRUE(Inside(caption->rect(), r))
                        << "\"" << caption->text << "\" overflows " << button.name;
                for (size_t j = i + 1; j < buttons.size(); ++j)
                    EXPECT_FALSE(Overlap(r, RectOf(buttons[j]->gameObject())))
                        << button.name << " overlaps " << buttons[j]->gameObject().name;
            }
        }
    }
}

TEST_F(GameScreensLayoutTest, TheResultsFitTheirCardWithTheLargestFiguresARideGives) {
    GameOverMenu& menu = *gameOver();
    const std::vector<std::pair<engine::ui::Label*, const char*>> figures = {
        {menu.scoreLbl, "9999999"},
        {menu.bestScoreLbl, "9999999"},
        {menu.distanceLbl, "9999.9"},
        {menu.oppositeDirectionTimeLbl, "9999.9"},
        {menu.closeOvertakesLbl, "99999"},
        {menu.policePursuitLbl, "9999.9"},
        {menu.distanceMoneyLbl, "999999"},
        {menu.oppositeDirectionTimeMoneyLbl, "999999"},
        {menu.closeOvertakesMoneyLbl, "999999"},
        {menu.policePursuitMoneyLbl, "999999"},
        {menu.totalMoneyLbl, "9999999"},
    };
    for (const auto& [label, text] : figures) label->text = text;
    for (float width : kWidths) {
        SCOPED_TRACE(width);
        ShowOnly(hud.controller->gameOverMenu, width);
        const Rect cardRect = RectOf(*engine::GameObject::Find("ResultBlockBG"));
        for (const auto& [label, text] : figures) {
            const engine::Transform& row = *label->transform().parent();
            EXPECT_TRUE(Inside(label->rect(), cardRect)) << row.gameObject().name;
            // The line's title and its other figure keep clear of this one.
            for (const auto* other :
                 row.gameObject().GetComponentsInChildren<engine::ui::Label>()) {
                if (other == label) continue;
                EXPECT_FALSE(Overlap(other->rect(), label->rect()))
                    << row.gameObject().name << ": \"" << other->text << "\" and \"" << text
                    << "\"";
            }
        }
        EXPECT_FALSE(Overlap(cardRect, RectOf(*menu.middleButtonsBlock)));
        EXPECT_TRUE(Inside(hud.controller->gameOverTextLabel->rect(),
                           {{0.0f, 0.0f}, {width, cardRect.min.y}}))
            << "the title above the card";
    }
}

TEST_F(GameScreensLayoutTest, AMessageTooLongForItsPillLosesItsMiddle) {
    ShowOnly(hud.controller->gameOverMenu, 960.0f);
    const std::string path = "Saved to /home/rider/" + std::string(200, 'p') + "/tiltride-1.png";
    hud.controller->shareMessage->Show(path);
    LayOut(960.0f);
    const engine::ui::Label& text = *hud.controller->shareMessage->label;
    EXPECT_TRUE(Inside(text.rect(), RectOf(hud.controller->shareMessage->gameObject())));
    EXPECT_TRUE(text.text.starts_with("Saved to /home/rider/")) << text.text;
    EXPECT_TRUE(text.text.ends_with("/tiltride-1.png")) << text.text;
    EXPECT_NE(text.text.find("..."), std::string::npos);
}

TEST_F(GameScreensLayoutTest, TheHouseButtonSitsBesidePauseClearOfTheRideControls) {
    for (float width : kWidths) {
        SCOPED_TRACE(width);
        ShowOnly(nullptr, width);
        const Rect home = RectOf(*engine::GameObject::Find(kBackToMenuButtonName));
        const Rect pause = RectOf(*engine::GameObject::Find(kPauseButtonName));
        EXPECT_GE(home.size().x, kLargeTarget);
        EXPECT_GT(home.min.x, pause.max.x);
        EXPECT_LT(home.max.x, width * 0.5f) << "in the left half, with pause";
        for (const char* other :
             {kBrakeButtonName, kThrottleButtonName, kHornButtonName, kWheelieButtonName,
              "PlayerScoreGUI", "DistanceUILbl", "SpeedLbl"})
            EXPECT_FALSE(Overlap(home, RectOf(*engine::GameObject::Find(other)))) << other;
    }
    hud.controller->SetDeactivePauseBtn();
    EXPECT_FALSE(engine::GameObject::Find(kBackToMenuButtonName)) << "hidden with pause";
}

TEST_F(GameScreensLayoutTest, EveryButtonAnswersAClickAndKeepsItsName) {
    const std::vector<const char*> names = {
        kPauseButtonName,       kBackToMenuButtonName,   kResumeButtonName,
        kReloadButtonName,      kMainMenuButtonName,     kPopupYesButtonName,
        kPopupNoButtonName,     kSaveMeMoneyButtonName,  kSaveMeFreeButtonName,
        kPlayAgainButtonName,   kGoToMainMenuButtonName, kChallengesButtonName,
        kLeaderboardButtonName, kShareButtonName};
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.end()),
              (std::vector<std::string>{
                  "PauseBtn", "ShowBackToMainMenuPopupBtn", "ResumeBtn", "ReloadBtn", "MainMenuBtn",
                  "BackToMainMenuPopupYesBtn", "BackToMainMenuPopupNoBtn", "SaveMeMoneyButton",
                  "SaveMeFreeButton", "PlayAgainFromGameOverBtn", "GoToMainMenuFromGameOverBtn",
                  "ShowChallengesPopup", "ShowLeaderboard", "ShareBtn"}))
        << "scripts press these names: add, never rename";
    std::vector<std::string> found;
    for (engine::GameObject* screen :
         {hud.controller->botRightAnchor, hud.controller->pauseMenu,
          hud.controller->goToMainMenuPopup_GO, hud.controller->gameOverMenu})
        for (const engine::ui::Button* button :
             screen->GetComponentsInChildren<engine::ui::Button>(true)) {
            EXPECT_TRUE(button->onClick) << button->gameObject().name << " does nothing";
            found.push_back(button->gameObject().name);
        }
    std::vector<std::string> expected(names.begin(), names.end());
    std::ranges::sort(found);
    std::ranges::sort(expected);
    EXPECT_EQ(found, expected);
}

}  // namespace
}  // namespace game::content
