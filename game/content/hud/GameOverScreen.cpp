#include "game/content/hud/GameOverScreen.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "game/content/art/WidgetParts.h"
#include "game/content/hud/ResultSounds.h"
#include "game/content/hud/ScreenParts.h"
#include "game/content/progress/ChallengeNotice.h"
#include "game/hud/GameUIBtnsScript.h"
#include "game/hud/GameUIController.h"
#include "game/modes/GameOverInterstitial.h"
#include "game/modes/GameOverMenu.h"
#include "game/services/my_GooglePlayServices.h"

namespace game::content {
namespace {

using engine::render::TextAlign;
using engine::ui::Anchor;

constexpr glm::vec4 kScreenShade{0.03f, 0.04f, 0.07f, 0.86f};
constexpr glm::vec4 kTitleColor{1.0f, 0.38f, 0.3f, 1.0f};
constexpr glm::vec2 kResultsSize{640.0f, 376.0f};
constexpr float kResultsTop = 96.0f;
constexpr float kRowWidth = 584.0f;
constexpr float kRowHeight = 42.0f;
constexpr float kFirstRowMiddle = 58.0f;  ///< from the card's top
constexpr float kMoneyColumnFromRight = 0.0f;
constexpr float kValueColumnFromRight = 190.0f;
constexpr float kMiddleButtonsTop = 488.0f;
constexpr float kBottomButtonsTop = 576.0f;
constexpr float kButtonHeight = 72.0f;
constexpr float kMessageTop = 662.0f;

/// A result line's label at the right edge of its column, growing leftwards with its text.
engine::ui::Label* AddColumnLabel(const char* name, engine::Transform& row, float fromRight,
                                  float fontSize, glm::vec4 color) {
    engine::ui::Label* label = AddLabel(name, row, Anchor::Right, {-fromRight, 0.0f}, fontSize, "",
                                        color, true, TextAlign::Right);
    label->pivot = glm::vec2(1.0f, 0.5f);
    return label;
}

engine::Transform& AddRow(engine::Transform& card, const char* name, float middle,
                          const char* title) {
    auto* row = AddWidget<engine::ui::Panel>(
        name, card, Anchor::Top, {0.0f, middle - kRowHeight * 0.5f}, {kRowWidth, kRowHeight});
    AddLabel("Title", row->transform(), Anchor::Left, {0.0f, 0.0f}, 24.0f, title, kQuietText, false,
             TextAlign::Left);
    return row->transform();
}

void BuildResults(engine::Transform& screen, GameOverMenu& menu) {
    engine::ui::Sprite* card =
        AddSprite("ResultBlockBG", screen, Anchor::Top, {0.0f, kResultsTop}, kResultsSize,
                  RoundedPlate(kResultsSize, kCardRadius), kCardColor);
    engine::Transform& t = card->transform();
    engine::Transform& header = AddRow(t, "Header", 22.0f, "");
    AddColumnLabel("ResultHeading", header, kValueColumnFromRight, 18.0f, kQuietText)->text =
        "RESULT";
    AddColumnLabel("MoneyHeading", header, kMoneyColumnFromRight, 18.0f, kQuietText)->text = "$";

    struct Line {
        const char* name;
        const char* title;
        engine::ui::Label* GameOverMenu::*value;
        engine::ui::Label* GameOverMenu::*money;
    };
    const Line lines[] = {
        {"ScoreRow", "SCORE", &GameOverMenu::scoreLbl, nullptr},
        {"BestScoreRow", "BEST", &GameOverMenu::bestScoreLbl, nullptr},
        {"DistanceRow", "DISTANCE", &GameOverMenu::distanceLbl, &GameOverMenu::distanceMoneyLbl},
        {"OppositeDirectionRow", "ONCOMING LANE (s)", &GameOverMenu::oppositeDirectionTimeLbl,
         &GameOverMenu::oppositeDirectionTimeMoneyLbl},
        {"CloseOvertakesRow", "CLOSE OVERTAKES", &GameOverMenu::closeOvertakesLbl,
         &GameOverMenu::closeOvertakesMoneyLbl},
        {"PolicePursuitRow", "POLICE PURSUIT (s)", &GameOverMenu::policePursuitLbl,
         &GameOverMenu::policePursuitMoneyLbl},
    };
    float middle = kFirstRowMiddle;
    for (const Line& line : lines) {
        engine::Transform& row = AddRow(t, line.name, middle, line.title);
        menu.*line.value = AddColumnLabel("Value", row, kValueColumnFromRight, 26.0f, kTextColor);
        if (line.money)
            menu.*line.money = AddColumnLabel("Money", row, kMoneyColumnFromRight, 26.0f, kAccent);
        middle += kRowHeight;
    }
    AddSprite("Rule", t, Anchor::Top, {0.0f, middle}, {kRowWidth, 2.0f}, "", kQuietText)
        ->raycastTarget = false;
    engine::Transform& total = AddRow(t, "TotalMoneyRow", middle + 40.0f, "MONEY EARNED");
    menu.totalMoneyLbl =
        AddColumnLabel("TotalMoneyLbl", total, kMoneyColumnFromRight, 36.0f, kAccent);
}

engine::ui::Button* AddHudButton(const char* name, engine::Transform& parent, Anchor anchor,
                                 glm::vec2 position, float width, const char* caption,
                                 ButtonStyle style, void (GameUIBtnsScript::*handler)()) {
    engine::ui::Button* button = AddTextButton(name, parent, anchor, position,
                                               {width, kButtonHeight}, caption, style, 22.0f);
    if (handler) BindToHud(*button, handler);
    return button;
}

/// The continues, side by side.
void BuildContinues(engine::Transform& screen, GameOverMenu& menu) {
    auto* block = AddWidget<engine::ui::Panel>("MiddleButtonsBlock", screen, Anchor::Top,
                                               {0.0f, kMiddleButtonsTop}, {640.0f, kButtonHeight});
    menu.middleButtonsBlock = &block->gameObject();
    engine::Transform& t = block->transform();
    engine::ui::Button* forMoney =
        AddHudButton(kSaveMeMoneyButtonName, t, Anchor::Left, {0.0f, 0.0f}, 312.0f,
                     "CONTINUE: $1500", ButtonStyle::Primary, &GameUIBtnsScript::SaveMeMoneyButton);
    menu.saveMeMoneyButton = forMoney;
    AddHudButton(kSaveMeFreeButtonName, t, Anchor::Right, {0.0f, 0.0f}, 312.0f, "CONTINUE: VIDEO",
                 ButtonStyle::Secondary, &GameUIBtnsScript::SaveMeFreeButton);
}

/// Play again and the rest, left to right; returns play again.
engine::GameObject* BuildBottomButtons(engine::Transform& screen, GameOverMenu& menu) {
    struct Entry {
        const char* name;
        const char* caption;
        float width;
        void (GameUIBtnsScript::*handler)();
    };
    const Entry entries[] = {
        {kPlayAgainButtonName, "PLAY AGAIN", 200.0f, &GameUIBtnsScript::PlayAgainFromGameOverBtn},
        {kGoToMainMenuButtonName, "MAIN MENU", 170.0f,
         &GameUIBtnsScript::GoToMainMenuFromGameOverBtn},
        {kChallengesButtonName, "CHALLENGES", 176.0f, nullptr},
        {kLeaderboardButtonName, "LEADERBOARD", 194.0f, &GameUIBtnsScript::ShowLeaderboard},
        {kShareButtonName, "SHARE", 112.0f, &GameUIBtnsScript::ShareBtn},
    };
    constexpr float kGap = 12.0f;
    float width = -kGap;
    for (const Entry& entry : entries) width += entry.width + kGap;
    auto* block = AddWidget<engine::ui::Panel>("BottomButtonsBlock", screen, Anchor::Top,
                                               {0.0f, kBottomButtonsTop}, {width, kButtonHeight});
    menu.bottomButtonsBlock = block;
    float x = 0.0f;
    engine::GameObject* playAgain = nullptr;
    for (const Entry& entry : entries) {
        const ButtonStyle style = entry.handler == &GameUIBtnsScript::PlayAgainFromGameOverBtn
                                      ? ButtonStyle::Primary
                                      : ButtonStyle::Secondary;
        engine::ui::Button* button =
            AddHudButton(entry.name, block->transform(), Anchor::Left, {x, 0.0f}, entry.width,
                         entry.caption, style, entry.handler);
        if (!entry.handler) button->onClick = [&menu] { menu.ShowChallengesPopup(); };
        if (!playAgain) playAgain = &button->gameObject();
        x += entry.width + kGap;
    }
    return playAgain;
}

}  // namespace

GameOverMenu* BuildGameOverScreen(engine::Transform& hudRoot, GameUIController& hud,
                                  std::vector<engine::GameObject*> rideHud) {
    engine::ui::Sprite* shade = AddSprite(kGameOverMenuName, hudRoot, Anchor::Stretch, {0.0f, 0.0f},
                                          {0.0f, 0.0f}, "", kScreenShade);
    engine::GameObject& screen = shade->gameObject();
    engine::Transform& t = screen.transform();
    auto* source = screen.AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    auto* menu = screen.AddComponent<GameOverMenu>();
    menu->audioSource = source;
    menu->scoreSound = sounds::ScoreLine();
    menu->scoreTicSound = sounds::CountTick();
    menu->rideHudGroups = std::move(rideHud);
    menu->submitScore = [menu](int score) {
        my_GooglePlayServices::SubmitScore(score, menu->distance);
    };
    screen.AddComponent<GameOverInterstitial>();

    hud.gameOverTextLabel = AddLabel("GameOverTextLabel", t, Anchor::Top, {0.0f, 28.0f}, 56.0f,
                                     "GAME OVER", kTitleColor, true);
    BuildResults(t, *menu);
    BuildContinues(t, *menu);
    engine::GameObject* playAgain = BuildBottomButtons(t, *menu);
    menu->notEnoughMoneyBlock = AddMessageBlock("NotEnoughMoneyBlock", t, {0.0f, kMessageTop});
    menu->noAvailableVideoBlock_PT =
        AddMessageBlock("NoAvailableVideoBlock", t, {0.0f, kMessageTop});
    hud.shareMessage = AddMessageBlock("ShareMessage", t, {0.0f, kMessageTop});
    menu->checkNewChallenges = BuildChallengeNotice(t);

    screen.AddComponent<engine::ui::FocusScope>()->firstSelected = playAgain;
    screen.SetActive(false);
    return menu;
}

}  // namespace game::content
