#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "TrafficScene.h"
#include "engine/physics/Rigidbody.h"
#include "game/content/cars/TrafficRig.h"
#include "game/traffic/CarFrontCollTriger.h"
#include "game/traffic/CarObstaclesDeactivator.h"
#include "game/traffic/EnvirCollTrigForTurns.h"
#include "game/traffic/WheelRotationSemiTruck.h"

namespace game::test {
namespace {

class CarTemplatesTest : public TrafficTest {
  protected:
    static std::vector<engine::Prefab> AllTemplates() {
        std::vector<engine::Prefab> all = TrafficCarTemplates(kLanes, false);
        for (engine::Prefab& oncoming : TrafficCarTemplates(kLanes, true))
            all.push_back(std::move(oncoming));
        return all;
    }

    static engine::Bounds BoundsOf(const engine::Component& component) {
        return component.GetComponent<engine::BoxCollider>()->bounds();
    }

    static bool Overlap(const engine::Bounds& a, const engine::Bounds& b) {
        return glm::all(glm::lessThan(a.min, b.max)) && glm::all(glm::lessThan(b.min, a.max));
    }
};

TEST_F(CarTemplatesTest, EveryTemplateIsACompleteTrafficCar) {
    for (const engine::Prefab& prefab : AllTemplates()) {
        SCOPED_TRACE(prefab.name);
        engine::GameObject& car = *engine::Instantiate(prefab, {0, 0, -100}, RiderFacing());
        EXPECT_EQ(car.name, prefab.name);
        EXPECT_EQ(car.tag, "Car");
        EXPECT_EQ(car.layer, 20);
        const auto* body = car.GetComponent<engine::Rigidbody>();
        ASSERT_NE(body, nullptr);
        EXPECT_TRUE(body->isKinematic());
        auto& driver = *car.GetComponent<CarsObstaclesMovement>();
        ASSERT_NE(driver.myCollider, nullptr);
        EXPECT_EQ(&driver.myCollider->gameObject(), &car);
        EXPECT_FALSE(driver.myCollider->isTrigger());
        EXPECT_EQ(driver.oppositeDirCar, prefab.name.ends_with(CarBuilder::kOncomingSuffix));
        EXPECT_EQ(driver.trafficLanes, kLanes);
        ASSERT_NE(driver.carSkin, nullptr);
        EXPECT_EQ(driver.tempT->localPosition(), glm::vec3(0, 0, 200));
        for (engine::GameObject* light :
             {driver.frontLights_GO, driver.lightsRear_GO, driver.shaftsRear_GO,
              driver.turningLight_L_GO, driver.turningLight_R_GO}) {
            ASSERT_NE(light, nullptr);
            EXPECT_FALSE(light->activeSelf()) << light->name;
            EXPECT_TRUE(light->transform().IsChildOf(driver.carSkin->transform())) << light->name;
        }
        const engine::Transform* shadow =
            car.transform().Find(CarFrontCollTriger::kShadowChildName);
        ASSERT_NE(shadow, nullptr);
        EXPECT_NEAR(shadow->localPosition().y, 0.0f, 0.05f);
        for (const engine::Component* trigger :
             {static_cast<const engine::Component*>(driver.carFrontCollTriger),
              static_cast<const engine::Component*>(driver.envirCollTrigForTurns_L),
              static_cast<const engine::Component*>(driver.envirCollTrigForTurns_R)}) {
            ASSERT_NE(trigger, nullptr);
            EXPECT_EQ(trigger->gameObject().layer, 2) << trigger->gameObject().name;
            EXPECT_EQ(trigger->gameObject().tag, "Untagged") << trigger->gameObject().name;
            EXPECT_TRUE(trigger->GetComponent<engine::BoxCollider>()->isTrigger());
        }
        EXPECT_EQ(driver.carFrontCollTriger->carsObstaclesMovement, &driver);
        auto& spin = *car.GetComponent<WheelRotation>();
        EXPECT_EQ(spin.carsObstaclesMovement, &driver);
        const bool truck = prefab.name.starts_with("Car_Truck");
        EXPECT_EQ(car.GetComponent<WheelRotationSemiTruck>() != nullptr, truck);
        int wheels = 0;
        for (const engine::Transform* child : driver.carSkin->transform().children())
            wheels += child->gameObject().name.starts_with("Wheel_") ? 1 : 0;
        EXPECT_EQ(wheels, truck ? 10 : 4);
        engine::Destroy(&car);
    }
}

TEST_F(CarTemplatesTest, EveryCarHasAShapeAndAColourOfItsOwn) {
    std::set<std::string> names;
    std::set<std::tuple<float, float, float>> shapes;
    std::set<std::tuple<float, float, float>> paints;
    for (const CarLook& look : TrafficCarLooks()) {
        names.insert(look.name);
        shapes.insert({look.length, look.width, look.height});
        const glm::vec4 paint = look.blocks.at(look.semiTruck ? 1 : 0).color;
        paints.insert({paint.r, paint.g, paint.b});
    }
    EXPECT_EQ(names, (std::set<std::string>{"Car_Hatchback", "Car_Sedan", "Car_SUV", "Car_Van",
                                            "Car_Pickup", "Car_Truck"}));
    EXPECT_EQ(shapes.size(), names.size());
    EXPECT_EQ(paints.size(), names.size());
}

TEST_F(CarTemplatesTest, TriggersWatchTheirOwnLaneAndTheNeighbouringOnes) {
    // The widest car stands in the lanes around the car under test.
    const CarLook widest = TrafficCarLooks()[5];
    const glm::vec3 otherSize{widest.width, 1.5f, 4.0f};
    for (const engine::Prefab& prefab : TrafficCarTemplates(kLanes, false)) {
        for (size_t lane : {size_t{1}, size_t{2}}) {
            SCOPED_TRACE(testing::Message() << prefab.name << " in lane " << lane);
            // Facing +z, so the car's own left is the lower lane.
            const glm::vec3 at{kLanes[lane], 0.0f, 0.0f};
            engine::GameObject& car = *engine::Instantiate(prefab, at, glm::quat(1, 0, 0, 0));
            auto& driver = *car.GetComponent<CarsObstaclesMovement>();
            const engine::Bounds own = driver.myCollider->bounds();
            auto carAt = [&](float x, float ahead) {
                return engine::Bounds::FromCenterExtents({x, 0.75f, ahead}, otherSize * 0.5f);
            };
            const float leftLane = kLanes[lane - 1];
            const float rightLane = kLanes[lane + 1];
            const float twoLeft = leftLane - (kLanes[lane + 1] - kLanes[lane - 1]) / 2;
            const float twoRight = rightLane + (kLanes[lane + 1] - kLanes[lane - 1]) / 2;
            const engine::Bounds front = BoundsOf(*driver.carFrontCollTriger);
            const engine::Bounds left = BoundsOf(*driver.envirCollTrigForTurns_L);
            const engine::Bounds right = BoundsOf(*driver.envirCollTrigForTurns_R);
            for (const engine::Bounds& trigger : {front, left, right})
                EXPECT_FALSE(Overlap(trigger, own));
            const float nose = own.max.z;
            EXPECT_TRUE(Overlap(front, carAt(at.x, nose + 2.1f)));
            EXPECT_TRUE(Overlap(front, carAt(at.x, nose + 52.0f))) << "past where a car slows";
            EXPECT_FALSE(Overlap(front, carAt(leftLane, nose + 10.0f)));
            EXPECT_FALSE(Overlap(front, carAt(rightLane, nose + 10.0f)));
            EXPECT_TRUE(Overlap(left, carAt(leftLane, 0.0f)));
            EXPECT_TRUE(Overlap(right, carAt(rightLane, 0.0f)));
            EXPECT_FALSE(Overlap(left, carAt(twoLeft, 0.0f)));
            EXPECT_FALSE(Overlap(right, carAt(twoRight, 0.0f)));
            EXPECT_FALSE(Overlap(left, carAt(at.x, nose + 10.0f)));
            engine::Destroy(&car);
        }
    }
}

TEST_F(CarTemplatesTest, WheelsRollTheWayTheCarDrives) {
    for (const engine::Prefab& prefab : TrafficCarTemplates(kLanes, false)) {
        SCOPED_TRACE(prefab.name);
        engine::GameObject& car = *engine::Instantiate(prefab, {0, 0, -100}, RiderFacing());
        RunFrame();
        auto& spin = *car.GetComponent<WheelRotation>();
        auto topOf = [&](const engine::Transform& wheel) {
            return car.transform().InverseTransformPoint(wheel.TransformPoint({0, 0.3f, 0}));
        };
        const glm::vec3 before = topOf(*spin.rearLeftWheel);
        RunFrames(2);
        EXPECT_GT(topOf(*spin.rearLeftWheel).z, before.z + 0.01f) << "the top moves forwards";
        engine::Destroy(&car);
    }
}

TEST_F(CarTemplatesTest, ThePoolHoldsTheModesCarsAndThePoliceSlotLast) {
    const engine::Prefab police = MarkerCar("Car_Police");
    struct Case {
        const char* mode;
        bool withPolice;
        size_t entries;
        int clones;
    };
    const size_t looks = TrafficCarLooks().size();
    for (const Case& c : {Case{"OneWayMode", true, looks, kOneWayClonesPerTemplate},
                          Case{"TimeTrialMode", false, looks, kOneWayClonesPerTemplate},
                          Case{"TwoWayMode", true, 2 * looks, kTwoWayClonesPerTemplate},
                          Case{"PolicePursuitMode", true, looks + 1, kOneWayClonesPerTemplate},
                          Case{"PolicePursuitMode", false, looks, kOneWayClonesPerTemplate}}) {
        SCOPED_TRACE(testing::Message()
                     << c.mode << (c.withPolice ? " with" : " without") << " police template");
        SetMode(c.mode);
        engine::GameObject* object = BuildCarPool(kLanes, c.withPolice ? police : engine::Prefab{});
        auto& pool = *object->GetComponent<CarPoolManager>();
        EXPECT_EQ(object->name, "PoolManager");
        ASSERT_EQ(pool.obstacles.size(), c.entries);
        for (size_t i = 0; i < looks; ++i) EXPECT_EQ(pool.obstacles[i].poolAmount, c.clones);
        if (c.entries == 2 * looks) {
            EXPECT_EQ(pool.obstacles[looks].carPrefab.name, "Car_Hatchback_Oncoming");
        }
        if (c.entries == looks + 1) {
            EXPECT_EQ(pool.obstacles.back().carPrefab.name, "Car_Police");
        }
        engine::Destroy(object);
    }
}

TEST_F(CarTemplatesTest, ZonesLeaveRoomBetweenPlacingAndRemoving) {
    const TrafficZones zones = AttachTrafficZones(*rider, kLanes);
    EXPECT_EQ(zones.spawner->playerControls, controls);
    EXPECT_EQ(zones.spawner->trafficLanes, kLanes);
    EXPECT_TRUE(zones.rear->isItRearDeactivator);
    EXPECT_FALSE(zones.front->isItRearDeactivator);
    EXPECT_EQ(zones.front->carObstaclesGenerator, zones.spawner);
    for (const engine::Component* zone : {static_cast<const engine::Component*>(zones.spawner),
                                          static_cast<const engine::Component*>(zones.front),
                                          static_cast<const engine::Component*>(zones.rear)}) {
        EXPECT_EQ(zone->transform().parent(), &rider->transform());
        EXPECT_EQ(zone->gameObject().layer, 2);
        EXPECT_TRUE(zone->GetComponent<engine::BoxCollider>()->isTrigger());
    }
    // The rider faces -z: ahead is the lower z.
    const engine::Bounds spawn = BoundsOf(*zones.spawner);
    const engine::Bounds front = BoundsOf(*zones.front);
    const engine::Bounds rear = BoundsOf(*zones.rear);
    const CarLook truck = TrafficCarLooks()[5];
    EXPECT_GT(spawn.min.z - truck.length / 2, front.max.z)
        << "a placed car never meets the front zone";
    EXPECT_GT(rear.min.z, 0.0f) << "behind the rider";
    EXPECT_LT(CarObstaclesDeactivator::kPursuitRearZ, kRearDeactivatorCenter.z);
    // Wherever the rider steers between the outer lanes, the zones span all four.
    for (const engine::Bounds& zone : {spawn, front, rear})
        EXPECT_GE(zone.extents().x, kLanes[3] - kLanes[0] + truck.width / 2);
}

}  // namespace
}  // namespace game::test
