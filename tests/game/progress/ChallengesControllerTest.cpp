// The challenge list page shows a challenge's tick mark exactly when its tick key holds 1.
#include "game/progress/ChallengesController.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/store/SettingsStore.h"
#include "game/core/SettingsKeys.h"

namespace game {
namespace {

/// A list page with a tick mark object per challenge, after its first frame.
struct ListPage {
    explicit ListPage(engine::Engine& engine) {
        controller =
            engine::GameObject::Create("ChallengesPage")->AddComponent<ChallengesController>();
        for (size_t i = 0; i < kChallengeCount; ++i) {
            marks[i] = engine::GameObject::Create("Tick", &controller->transform());
            controller->*ChallengesController::TickMarkFields()[i] = marks[i];
        }
        engine.RunFrame(1.0f / 60.0f);
    }
    ChallengesController* controller = nullptr;
    std::array<engine::GameObject*, kChallengeCount> marks{};
};

class ChallengesControllerTest : public testing::Test {
  protected:
    ChallengesControllerTest() { engine::SettingsStore::SetCurrent(store.get()); }
    std::unique_ptr<engine::SettingsStore> store = engine::SettingsStore::OpenInMemory();
};

TEST_F(ChallengesControllerTest, EachMarkFollowsItsOwnTickKey) {
    for (size_t ticked = 0; ticked < kChallengeCount; ++ticked) {
        store = engine::SettingsStore::OpenInMemory();
        engine::SettingsStore::SetCurrent(store.get());
        Challenges()[ticked].tick->Set(1);
        engine::Engine engine;
        const ListPage page(engine);
        for (size_t i = 0; i < kChallengeCount; ++i)
            EXPECT_EQ(page.marks[i]->activeSelf(), i == ticked)
                << "mark " << i << " with only " << Challenges()[ticked].tick->name() << " ticked";
    }
}

TEST_F(ChallengesControllerTest, OnlyOneCountsAsReached) {
    keys::RUN_1000_METERS_CHALLENGETICK.Set(2);
    keys::RUN_5000_METERS_CHALLENGETICK.Set(0);
    keys::RUN_10000_METERS_CHALLENGETICK.Set(1);
    engine::Engine engine;
    const ListPage page(engine);
    EXPECT_FALSE(page.controller->RUN_1000_METERS_CHALLENGETICK->activeSelf());
    EXPECT_FALSE(page.controller->RUN_5000_METERS_CHALLENGETICK->activeSelf());
    EXPECT_TRUE(page.controller->RUN_10000_METERS_CHALLENGETICK->activeSelf());
    EXPECT_FALSE(page.controller->RUN_50000_METERS_CHALLENGETICK->activeSelf()) << "missing";
}

}  // namespace
}  // namespace game
