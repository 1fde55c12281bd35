// The progression panels as a player meets them: the challenge notice slides in and out and
// its longest texts fit; each challenge's tick shows beside its own title and no row spills
// into the other column; the unlock buttons open a location when clicked with the money.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/content/progress/ChallengeListPage.h"
#include "game/content/progress/ChallengeNotice.h"
#include "game/content/progress/LocationLocks.h"
#include "game/core/SettingsKeys.h"
#include "game/progress/ChallengeTable.h"
#include "game/progress/ChallengesController.h"
#include "game/progress/CheckNewChallenges.h"
#include "game/progress/UnlockLevelsController.h"
#include "tests/engine/ui/UiFixture.h"

namespace game::content {
namespace {

using engine::ui::Rect;

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
}

const Rect& RectOf(const engine::GameObject& object) {
    return object.GetComponent<engine::ui::Widget>()->rect();
}

class ProgressPanelsTest : public engine::ui::UiFixture {
  protected:
    ProgressPanelsTest() {
        engine::SettingsStore::SetCurrent(store.get());
        engine::render::Canvas::Current().SetVirtualSize({1280.0f, 720.0f});
    }
    const Rect kScreen{{0.0f, 0.0f}, {1280.0f, 720.0f}};
    std::unique_ptr<engine::SettingsStore> store = engine::SettingsStore::OpenInMemory();
};

TEST_F(ProgressPanelsTest, TheNoticeSlidesInWithTheLongestTextsAndOutAfterTwoSeconds) {
    CheckNewChallenges* checker = BuildChallengeNotice(root->transform());
    const engine::GameObject& banner = checker->gameObject();
    RunFrame();
    EXPECT_LE(RectOf(banner).max.y, 0.0f) << "above the screen until a challenge is reached";

    keys::SavedWingsAttempts.Set(5);  // the longest title of all
    checker->CheckChallenges();
    RunFrames(30);
    EXPECT_TRUE(Inside(RectOf(banner), kScreen));
    EXPECT_FLOAT_EQ(banner.GetComponent<engine::ui::Sprite>()->drawAlpha(), 1.0f);
    for (const engine::ui::Label* line :
         {checker->lastOpenedChallengeText1, checker->lastOpenedChallengeText2}) {
        EXPECT_TRUE(Inside(line->rect(), RectOf(banner))) << line->text;
    }
    EXPECT_EQ(checker->lastOpenedChallengeText1->text,
              "It's a bird, its a plane, no it's just a lion with wings");

    RunFrames(120);
    EXPECT_LE(RectOf(banner).max.y, 0.0f);
}

TEST_F(ProgressPanelsTest, EachTickShowsBesideItsOwnChallengeAndRowsKeepToTheirColumn) {
    keys::COLLECT_5_WINGS_CHALLENGETICK.Set(1);
    ChallengesController* page = BuildChallengeListPage(root->transform());
    RunFrame();
    int shown = 0;
    for (size_t i = 0; i < kChallengeCount; ++i) {
        engine::GameObject* mark = page->*ChallengesController::TickMarkFields()[i];
        engine::Transform* row = mark->transform().parent()->parent();
        const auto* title = row->Find("Title")->gameObject().GetComponent<engine::ui::Label>();
        EXPECT_EQ(title->text, Challenges()[i].title);
        if (mark->activeInHierarchy()) {
            ++shown;
            EXPECT_EQ(title->text, "It's a bird, its a plane, no it's just a lion with wings");
        }
        EXPECT_TRUE(Inside(RectOf(row->gameObject()), kScreen)) << title->text;
        EXPECT_LE(title->rect().max.x, RectOf(row->gameObject()).max.x) << title->text;
    }
    EXPECT_EQ(shown, 1);
}

TEST_F(ProgressPanelsTest, ClickingTheCityUnlockWithItsPriceOpensTheCity) {
    LocationsMenuState menu{true};
    const LocationLocks locks =
        BuildLocationLocks(root->transform(), &menu, {-150.0f, -60.0f}, {150.0f, -60.0f});
    keys::TotalMoney.Set(12000);
    RunFrame();
    const auto* cityIcon = locks.cityModeBtn->transform()
                               .children()
                               .front()
                               ->gameObject()
                               .GetComponent<engine::ui::Sprite>();
    EXPECT_EQ(cityIcon->spriteName, "CityIcon_130_Locked");

    Play(At(0.0, "\"click\": \"UnlockCityModeBtn\""));
    RunFrames(3);
    EXPECT_EQ(keys::IsCityUnlocked.Get(), 1);
    EXPECT_EQ(keys::TotalMoney.Get(), 0);
    EXPECT_EQ(cityIcon->spriteName, "CityIcon_130");
    EXPECT_EQ(engine::GameObject::Find(kUnlockCityButtonName), nullptr) << "hidden once open";
}

TEST_F(ProgressPanelsTest, AnUnlockButtonBelowThePriceTakesNoClick) {
    LocationsMenuState menu{true};
    BuildLocationLocks(root->transform(), &menu, {-150.0f, -60.0f}, {150.0f, -60.0f});
    keys::TotalMoney.Set(11999);
    keys::IsDesertUnlocked.Set(0);
    RunFrame();
    Play(At(0.0, "\"click\": \"UnlockCityModeBtn\"") +
         At(0.0, "\"click\": \"UnlockDesertModeBtn\""));
    RunFrames(3);
    EXPECT_EQ(keys::IsCityUnlocked.Get(), 0);
    EXPECT_EQ(keys::IsDesertUnlocked.Get(), 1);
    EXPECT_EQ(keys::TotalMoney.Get(), 1999);
}

}  // namespace
}  // namespace game::content
