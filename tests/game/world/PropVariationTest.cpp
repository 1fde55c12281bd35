#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/store/SettingsStore.h"
#include "game/core/SettingsKeys.h"
#include "game/world/RandomActivator.h"
#include "game/world/Randomizator.h"
#include "game/world/SetObstOnStartPos.h"
#include "game/world/SwitchOffBehindRider.h"
#include "tests/game/world/RoadFixture.h"

namespace game::test {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

/// A reused segment: a root that is switched off and on again, with props under it.
class PropVariationTest : public RoadTest {
  protected:
    PropVariationTest() { segment = engine::GameObject::Create("Segment"); }

    std::vector<engine::GameObject*> Props(int count, bool active) {
        std::vector<engine::GameObject*> props;
        for (int i = 0; i < count; ++i) {
            engine::GameObject* prop =
                engine::GameObject::Create("Prop" + std::to_string(i), &segment->transform());
            prop->SetActive(active);
            props.push_back(prop);
        }
        return props;
    }

    void PlaceAgain() {
        segment->SetActive(false);
        segment->SetActive(true);
    }

    static int ShownCount(const std::vector<engine::GameObject*>& props) {
        int shown = 0;
        for (const engine::GameObject* prop : props) shown += prop->activeSelf() ? 1 : 0;
        return shown;
    }

    engine::GameObject* segment = nullptr;
};

TEST_F(PropVariationTest, RandomActivatorTossesForEachPropOnEveryPlacement) {
    engine::Random::Seed(9);
    const std::vector<engine::GameObject*> props = Props(6, true);
    auto* activator = segment->AddComponent<RandomActivator>();
    activator->roadObstacles = props;
    std::set<std::vector<bool>> looks;
    int shown = 0;
    constexpr int kPlacements = 200;
    for (int i = 0; i < kPlacements; ++i) {
        PlaceAgain();
        std::vector<bool> look;
        for (const engine::GameObject* prop : props) look.push_back(prop->activeSelf());
        looks.insert(look);
        shown += ShownCount(props);
    }
    EXPECT_GT(looks.size(), 30u);  // of 64 possible
    EXPECT_NEAR(static_cast<float>(shown) / (6.0f * kPlacements), 0.5f, 0.05f);
    activator->SetEnabled(false);
    EXPECT_EQ(ShownCount(props), 6);
}

struct PickCase {
    const char* name;
    bool allowEmptyChoice;
    float shownShare;  ///< placements that show an item
};

void PrintTo(const PickCase& c, std::ostream* os) {
    *os << c.name;
}

class RandomizatorPickTest : public PropVariationTest,
                             public ::testing::WithParamInterface<PickCase> {};

TEST_P(RandomizatorPickTest, ShowsOneItemAtMostAndVariesIt) {
    engine::Random::Seed(13);
    keys::GraphicsSettings.Set(2);
    const std::vector<engine::GameObject*> items = Props(4, false);
    auto* randomizator = segment->AddComponent<Randomizator>();
    randomizator->items = items;
    randomizator->allowEmptyChoice = GetParam().allowEmptyChoice;
    std::set<std::string> picked;
    int placementsShowing = 0;
    constexpr int kPlacements = 300;
    for (int i = 0; i < kPlacements; ++i) {
        PlaceAgain();
        const int shown = ShownCount(items);
        ASSERT_LE(shown, 1);
        placementsShowing += shown;
        for (const engine::GameObject* item : items)
            if (item->activeSelf()) picked.insert(item->name);
    }
    EXPECT_EQ(picked.size(), 4u);
    EXPECT_NEAR(static_cast<float>(placementsShowing) / kPlacements, GetParam().shownShare, 0.06f);
}

INSTANTIATE_TEST_SUITE_P(Cases, RandomizatorPickTest,
                         ::testing::Values(PickCase{"Always", false, 1.0f},
                                           PickCase{"OneTimeInThree", true, 1.0f / 3.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

struct GraphicsCase {
    int graphics;
    bool shown;
    bool shadow;
};

void PrintTo(const GraphicsCase& c, std::ostream* os) {
    *os << "GraphicsSettings " << c.graphics;
}

class RandomizatorGraphicsTest : public PropVariationTest,
                                 public ::testing::WithParamInterface<GraphicsCase> {};

TEST_P(RandomizatorGraphicsTest, AHighEndItemNeedsTheGraphicsForItAndItsShadow) {
    keys::GraphicsSettings.Set(GetParam().graphics);
    engine::GameObject* item = Props(1, false)[0];
    item->tag = "HighEndVideoSettingsElmnt";
    engine::GameObject* shadow = engine::GameObject::Create("Shadow", &item->transform());
    auto* randomizator = segment->AddComponent<Randomizator>();
    randomizator->items = {item};
    PlaceAgain();
    EXPECT_EQ(item->activeSelf(), GetParam().shown);
    if (GetParam().shown) EXPECT_EQ(shadow->activeSelf(), GetParam().shadow);
}

INSTANTIATE_TEST_SUITE_P(Levels, RandomizatorGraphicsTest,
                         ::testing::Values(GraphicsCase{0, false, false},
                                           GraphicsCase{1, true, false},
                                           GraphicsCase{2, true, true}));

TEST_F(PropVariationTest, SetObstOnStartPosPutsMovedPropsBackOnThePlacementAfter) {
    const std::vector<engine::GameObject*> props = Props(2, true);
    props[0]->transform().SetLocalPosition({3, 0, -10});
    props[1]->transform().SetLocalPosition({-4, 0, -50});
    auto* keeper = segment->AddComponent<SetObstOnStartPos>();
    keeper->obstacles = props;
    engine.RunFrame(kFrame);
    ASSERT_TRUE(keeper->allowNewSets);
    props[0]->transform().SetLocalPosition({9, 1, -2});  // knocked about on this use
    props[1]->transform().SetLocalPosition({0, 0, 0});
    PlaceAgain();
    EXPECT_EQ(props[0]->transform().localPosition(), glm::vec3(3, 0, -10));
    EXPECT_EQ(props[1]->transform().localPosition(), glm::vec3(-4, 0, -50));
}

TEST_F(PropVariationTest, AnObstacleSwitchesItselfOffOnceFarEnoughBehindTheRider) {
    rider->transform().SetRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
    engine::GameObject* obstacle = Props(1, true)[0];
    obstacle->transform().SetPosition({4, 0, -100});
    obstacle->AddComponent<SwitchOffBehindRider>()->behind = 60.0f;
    for (float riderZ : {0.0f, -100.0f, -159.0f}) {
        MoveRider({0, 0, riderZ});
        engine.RunFrame(kFrame);
        EXPECT_TRUE(obstacle->activeSelf()) << "rider at z " << riderZ;
    }
    MoveRider({0, 0, -161});
    engine.RunFrame(kFrame);
    EXPECT_FALSE(obstacle->activeSelf());
}

}  // namespace
}  // namespace game::test
