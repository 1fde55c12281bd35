#include <gtest/gtest.h>

#include "TrafficScene.h"
#include "game/traffic/TrafficLightController.h"

namespace game::test {
namespace {

class TrafficLightControllerTest : public TrafficTest {
  protected:
    TrafficLightControllerTest() {
        engine.BeginConstruction();
        prop = engine::GameObject::Create("TrafficLight");
        red = engine::GameObject::Create("Red", &prop->transform());
        green = engine::GameObject::Create("Green", &prop->transform());
        green->SetActive(false);
        auto* light = prop->AddComponent<TrafficLightController>();
        light->redTrafficLight_GO = red;
        light->greenTrafficLight_GO = green;
        engine.EndConstruction();
    }

    engine::GameObject* prop = nullptr;
    engine::GameObject* red = nullptr;
    engine::GameObject* green = nullptr;
};

TEST_F(TrafficLightControllerTest, TurnsGreenAfterItsRedTime) {
    RunSeconds(4.5f);
    EXPECT_TRUE(red->activeSelf());
    EXPECT_FALSE(green->activeSelf());
    RunSeconds(0.2f);
    EXPECT_FALSE(red->activeSelf());
    EXPECT_TRUE(green->activeSelf());
}

TEST_F(TrafficLightControllerTest, SwitchedOffItIsRedAndStartsOverWhenBack) {
    RunSeconds(3.0f);
    prop->SetActive(false);
    RunSeconds(1.0f);
    prop->SetActive(true);
    RunSeconds(1.0f);
    EXPECT_FALSE(green->activeSelf()) << "the first switch to green was called off";
    RunSeconds(3.7f);
    EXPECT_TRUE(green->activeSelf());

    prop->SetActive(false);
    EXPECT_TRUE(red->activeSelf());
    EXPECT_FALSE(green->activeSelf());
}

}  // namespace
}  // namespace game::test
