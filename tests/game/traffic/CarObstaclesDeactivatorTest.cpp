#include <gtest/gtest.h>

#include "TrafficScene.h"
#include "game/traffic/CarObstaclesDeactivator.h"

namespace game::test {
namespace {

class CarObstaclesDeactivatorTest : public TrafficTest {
  protected:
    void Build(const char* mode) {
        SetMode(mode);
        pool = &MakePool({{MarkerCar("Car_A"), {}, 2}, {MarkerCar("Car_Police"), {}, 1}});
        spawner = &MakeSpawner();
        front = MakeZone("CarDeactivatorFront", kFrontDeactivatorCenter, false);
        rear = MakeZone("CarDeactivatorRear", {1.0f, 2.0f, -50.0f}, true);
        RunFrame();
    }

    CarObstaclesDeactivator* MakeZone(const char* name, glm::vec3 localPosition, bool isRear) {
        engine::GameObject* zone = engine::GameObject::Create(name, &rider->transform());
        zone->transform().SetLocalPosition(localPosition);
        auto* deactivator = zone->AddComponent<CarObstaclesDeactivator>();
        deactivator->carObstaclesGenerator = spawner;
        deactivator->playerControls = controls;
        deactivator->isItRearDeactivator = isRear;
        return deactivator;
    }

    /// A pooled car switched on in the lane's x.
    engine::GameObject& CarOnRoad(size_t index, float x) {
        engine::GameObject& car = *pool->carList[index];
        car.transform().SetLocalPosition({x, 0.0f, 0.0f});
        car.SetActive(true);
        return car;
    }

    CarPoolManager* pool = nullptr;
    CarObstaclesGenerator* spawner = nullptr;
    CarObstaclesDeactivator* front = nullptr;
    CarObstaclesDeactivator* rear = nullptr;
};

TEST_F(CarObstaclesDeactivatorTest, SwitchesOffCarsOnly) {
    Build("OneWayMode");
    engine::GameObject& car = CarOnRoad(0, kLanes[2]);
    engine::GameObject* sign = engine::GameObject::Create("Sign");
    sign->AddComponent<engine::BoxCollider>();
    spawner->sameDirLanesCarsCount = 2;
    spawner->rearLanesCarsCount = 2;

    front->OnTriggerEnter(ColliderOf(*sign));
    rear->OnTriggerEnter(ColliderOf(car));

    EXPECT_TRUE(sign->activeSelf());
    EXPECT_FALSE(car.activeSelf());
    EXPECT_EQ(spawner->sameDirLanesCarsCount, 2) << "the counts are the two-way mode's";
    EXPECT_EQ(spawner->rearLanesCarsCount, 2);
}

TEST_F(CarObstaclesDeactivatorTest, TwoWayLowersTheCountOfTheCarsSideNeverBelowZero) {
    Build("TwoWayMode");
    struct Case {
        float x;
        int same;
        int rear;
        int sameAfter;
        int rearAfter;
    };
    for (const Case& c :
         {Case{kLanes[0], 2, 2, 1, 2}, Case{kLanes[1], 1, 0, 0, 0}, Case{kLanes[2], 2, 2, 2, 1},
          Case{kLanes[3], 1, 0, 1, 0}, Case{-0.4f, 0, 3, 0, 3}}) {
        SCOPED_TRACE(c.x);
        spawner->sameDirLanesCarsCount = c.same;
        spawner->rearLanesCarsCount = c.rear;
        engine::GameObject& car = CarOnRoad(0, c.x);
        front->OnTriggerEnter(ColliderOf(car));
        EXPECT_EQ(spawner->sameDirLanesCarsCount, c.sameAfter);
        EXPECT_EQ(spawner->rearLanesCarsCount, c.rearAfter);
        EXPECT_FALSE(car.activeSelf());
    }
}

TEST_F(CarObstaclesDeactivatorTest, ThePoliceCarPassesOnlyDuringAPursuit) {
    struct Case {
        const char* mode;
        bool pursuitActive;
        const char* name;
        bool staysOn;
    };
    for (const Case& c : {Case{"PolicePursuitMode", true, "Car_Police", true},
                          Case{"PolicePursuitMode", false, "Car_Police", false},
                          Case{"PolicePursuitMode", true, "Car_A", false},
                          Case{"OneWayMode", true, "Car_Police", false}}) {
        SCOPED_TRACE(testing::Message()
                     << c.mode << " pursuit " << c.pursuitActive << " " << c.name);
        Build(c.mode);
        controls->pursuitActive = c.pursuitActive;
        engine::GameObject& car = CarOnRoad(0, kLanes[1]);
        car.name = c.name;
        rear->OnTriggerEnter(ColliderOf(car));
        EXPECT_EQ(car.activeSelf(), c.staysOn);
    }
}

TEST_F(CarObstaclesDeactivatorTest, TheRearZoneDropsBackDuringAPursuit) {
    Build("PolicePursuitMode");
    controls->pursuitActive = true;
    RunFrame();
    EXPECT_EQ(rear->transform().localPosition(), glm::vec3(1.0f, 2.0f, -90.0f));
    EXPECT_EQ(front->transform().localPosition(), kFrontDeactivatorCenter);

    controls->pursuitActive = false;
    RunFrame();
    EXPECT_EQ(rear->transform().localPosition(), glm::vec3(1.0f, 2.0f, -50.0f));
}

}  // namespace
}  // namespace game::test
