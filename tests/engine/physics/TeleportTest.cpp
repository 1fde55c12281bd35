// Contacts of objects put somewhere else by their transform rather than moved there: the road
// re-centres the whole scene by kilometres and the car pools re-place cars far ahead, so a
// pair must end, begin or carry on however far its objects jump.
#include <memory>
#include <string>

#include "tests/engine/physics/PhysicsScene.h"

namespace physics_test {
namespace {

using engine::GameObject;

/// Overlapping the back face of the zone, so that the jumps below cross the zone along the
/// normal of the contact.
constexpr glm::vec3 kInside{0, 0, 0.9f};
constexpr glm::vec3 kFarBeyond{0, 0, -50};
/// How far the road shifts everything back when it re-centres.
constexpr glm::vec3 kRecentring{0, 0, -4000};

/// What the car jumps out of, into or along with.
struct Zone {
    const char* name;
    bool trigger;
    bool body;
};
constexpr Zone kTriggerOnBody{"trigger on a body", true, true};
constexpr Zone kStaticTrigger{"static trigger", true, false};
constexpr Zone kSolidOnBody{"solid on a body", false, true};
constexpr Zone kZones[] = {kTriggerOnBody, kStaticTrigger, kSolidOnBody};

/// A world of its own with a 2 m zone at the origin and a 1 m kinematic car, both listening,
/// stepped once so that a car placed inside has entered.
class JumpScene {
  public:
    JumpScene(const Zone& kind, const glm::vec3& carAt) {
        engine_.SetPhysics(std::make_unique<engine::PhysicsWorld>());
        zone = MakeBox("Zone", {0, 0, 0}, glm::vec3(2.0f), kind.trigger);
        if (kind.body) AddBody(zone, true);
        car = MakeBox("Car", carAt);
        AddBody(car, true);
        zoneLog = Listen(zone);
        carLog = Listen(car);
        Step();
        zoneLog->Take();
        carLog->Take();
    }

    void Step(int steps = 1) { engine_.RunFrames(steps, kStep); }
    /// "TriggerExit", "CollisionStay", ... as a pair with this zone hears it.
    static std::string Hook(const Zone& kind, const char* what) {
        return std::string(kind.trigger ? "Trigger" : "Collision") + what;
    }

    GameObject* zone;
    GameObject* car;
    ContactLog* zoneLog;
    ContactLog* carLog;

  private:
    engine::Engine engine_;
};

TEST(Teleport, JumpingOutOfAZoneExitsOnce) {
    struct Case {
        const char* name;
        Zone zone;
        glm::vec3 to;
    };
    const Case cases[] = {
        {"through to just past it", kTriggerOnBody, {0, 0, -2}},
        {"through, 50 m on", kTriggerOnBody, kFarBeyond},
        {"by a re-centring of the car alone", kTriggerOnBody, kInside + kRecentring},
        {"sideways", kTriggerOnBody, {5, 0, 0.9f}},
        {"through, 50 m on", kStaticTrigger, kFarBeyond},
        {"through, 50 m on", kSolidOnBody, kFarBeyond},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.zone.name << ", " << c.name);
        JumpScene scene(c.zone, kInside);
        scene.car->transform().SetPosition(c.to);
        scene.Step();
        EXPECT_EQ(scene.zoneLog->Take(), Log{JumpScene::Hook(c.zone, "Exit") + " Car"});
        EXPECT_EQ(scene.carLog->Take(), Log{JumpScene::Hook(c.zone, "Exit") + " Zone"});
        scene.Step(5);
        EXPECT_EQ(scene.zoneLog->Take(), Log{});
    }
}

TEST(Teleport, JumpingIntoAZoneEntersOnceAndStays) {
    for (const Zone& zone : kZones) {
        SCOPED_TRACE(zone.name);
        JumpScene scene(zone, kFarBeyond);
        scene.car->transform().SetPosition(kInside);
        scene.Step(3);
        const std::string stay = JumpScene::Hook(zone, "Stay") + " Car";
        EXPECT_EQ(scene.zoneLog->Take(),
                  (Log{JumpScene::Hook(zone, "Enter") + " Car", stay, stay}));
    }
}

TEST(Teleport, PairShiftedTogetherKeepsStaying) {
    // Re-centring moves the zone and the car in the same step: nothing ends, nothing begins.
    for (const Zone& zone : kZones) {
        SCOPED_TRACE(zone.name);
        JumpScene scene(zone, kInside);
        for (GameObject* object : {scene.zone, scene.car})
            object->transform().SetPosition(object->transform().position() + kRecentring);
        scene.Step(3);
        EXPECT_EQ(scene.zoneLog->Take(), Log(3, JumpScene::Hook(zone, "Stay") + " Car"));
    }
}

TEST(Teleport, OtherSideJumpingAwayFromADeactivatedOneStaysSilent) {
    struct Case {
        const char* name;
        bool deactivateZone;  ///< else the car; the other one jumps away
    };
    for (const Case& c : {Case{"zone deactivated", true}, Case{"car deactivated", false}}) {
        SCOPED_TRACE(c.name);
        JumpScene scene(kTriggerOnBody, kInside);
        GameObject* sleeper = c.deactivateZone ? scene.zone : scene.car;
        GameObject* jumper = c.deactivateZone ? scene.car : scene.zone;
        sleeper->SetActive(false);
        scene.Step();
        jumper->transform().SetPosition(jumper->transform().position() + kFarBeyond);
        scene.Step(3);
        sleeper->SetActive(true);
        scene.Step(3);
        EXPECT_EQ(scene.zoneLog->Take(), Log{});
        EXPECT_EQ(scene.carLog->Take(), Log{});

        jumper->transform().SetPosition(jumper->transform().position() - kFarBeyond);
        scene.Step();
        EXPECT_EQ(scene.zoneLog->Take(), Log{"TriggerEnter Car"});
    }
}

TEST(Teleport, CrateJumpingThroughAWallLandsWhereItWasPut) {
    // Contact points left behind by the jump would pull the crate back to the wall. The zone
    // around the wall gives the broadphase more than one pair to look after, as any scene
    // does: with a single pair Bullet happens to drop the old one in time.
    JumpScene scene(kTriggerOnBody, {0, 0, -9});
    GameObject* wall = MakeBox("Wall", {0, 0, 0}, {4, 4, 1});
    AddBody(wall, true);
    GameObject* crate = MakeBox("Crate", {0, 0, 0.99f});
    AddBody(crate, false)->SetUseGravity(false);
    scene.Step(3);
    crate->transform().SetPosition({0, 0, -3});
    scene.Step(3);
    EXPECT_NEAR(crate->transform().position().z, -3.0f, 0.05f);
}

}  // namespace
}  // namespace physics_test
