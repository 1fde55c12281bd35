#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TrafficScene.h"

namespace game::test {
namespace {

using CarPoolManagerTest = TrafficTest;

std::vector<poolCarObstacle> TwoKindsAndPolice() {
    return {
        {MarkerCar("Car_A"), {}, 2}, {MarkerCar("Car_B"), {}, 3}, {MarkerCar("Car_Police"), {}, 1}};
}

TEST_F(CarPoolManagerTest, ClonesEveryEntryIdleUnderThePoolInCreationOrder) {
    SetMode("PolicePursuitMode");
    CarPoolManager& pool = MakePool(TwoKindsAndPolice());

    const std::vector<std::string> expected{"Car_A", "Car_A", "Car_B",
                                            "Car_B", "Car_B", "Car_Police"};
    ASSERT_EQ(pool.carList.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const engine::GameObject& car = *pool.carList[i];
        EXPECT_EQ(car.name, expected[i]);
        EXPECT_FALSE(car.activeSelf());
        EXPECT_EQ(car.transform().parent(), &pool.transform());
    }
    EXPECT_EQ(pool.obstacles[1].pool, (std::vector<engine::GameObject*>{
                                          pool.carList[2], pool.carList[3], pool.carList[4]}));
    EXPECT_EQ(pool.ActiveCarCount(), 0);
}

TEST_F(CarPoolManagerTest, OnlyThePursuitKeepsThePoliceEntry) {
    struct Case {
        const char* mode;
        int modeIndex;
        size_t entries;
    };
    for (const Case& c :
         {Case{"OneWayMode", 0, 2}, Case{"TwoWayMode", 1, 2}, Case{"PolicePursuitMode", 2, 3},
          Case{"TimeTrialMode", 3, 2}, Case{"", 0, 2}}) {
        SCOPED_TRACE(c.mode);
        SetMode(c.mode);
        CarPoolManager& pool = MakePool(TwoKindsAndPolice());
        EXPECT_EQ(pool.typeOfGameMode, c.modeIndex);
        EXPECT_EQ(pool.obstacles.size(), c.entries);
        EXPECT_EQ(pool.carList.back()->name, c.entries == 3 ? "Car_Police" : "Car_B");
        engine::Destroy(&pool.gameObject());
    }
}

}  // namespace
}  // namespace game::test
