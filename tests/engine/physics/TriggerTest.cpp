// Trigger contacts: enter, stay and exit over steps, silent removal, re-entry, the body rule.
#include <functional>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsScene.h"

namespace physics_test {
namespace {

using engine::GameObject;

class TriggerTest : public PhysicsTest {
  protected:
    /// A static trigger at the origin (2 m wide) and a kinematic car (1 m) left of it.
    TriggerTest() {
        gate = MakeBox("Gate", {0, 0, 0}, glm::vec3(2.0f), true);
        car = MakeBox("Car", {-3, 0, 0});
        AddBody(car, true);
        gateLog = Listen(gate);
        carLog = Listen(car);
    }

    /// Puts the car inside the gate and lets the enter pass.
    void ParkCarInGate() {
        car->transform().SetPosition({0, 0, 0});
        Step();
        gateLog->Take();
        carLog->Take();
    }

    GameObject* gate;
    GameObject* car;
    ContactLog* gateLog;
    ContactLog* carLog;
};

TEST_F(TriggerTest, CarDrivenByItsTransformEntersStaysAndLeaves) {
    struct Stage {
        float carX;
        Log gate;
        Log car;
    };
    const Stage stages[] = {
        {-2.0f, {}, {}},
        {-1.0f, {"TriggerEnter Car"}, {"TriggerEnter Gate"}},
        {0.0f, {"TriggerStay Car"}, {"TriggerStay Gate"}},
        {1.0f, {"TriggerStay Car"}, {"TriggerStay Gate"}},
        {2.0f, {"TriggerExit Car"}, {"TriggerExit Gate"}},
        {3.0f, {}, {}},
    };
    for (const Stage& stage : stages) {
        SCOPED_TRACE(stage.carX);
        car->transform().SetPosition({stage.carX, 0, 0});
        Step();
        EXPECT_EQ(gateLog->Take(), stage.gate);
        EXPECT_EQ(carLog->Take(), stage.car);
    }
}

TEST_F(TriggerTest, HooksReachOnlyTheClassesThatHaveThem) {
    // The physics calls a contact hook only on classes that override it, one overridden by a
    // class between Component and the component's own included; a class with other hooks
    // only, or none, takes nothing from the others on the object.
    struct EnterOnly : engine::Component {
        std::vector<std::string>* heard = nullptr;
        void OnTriggerEnter(engine::Collider& other) override {
            heard->push_back("Enter " + other.gameObject().name);
        }
    };
    struct InheritsEnter : EnterOnly {};
    struct ExitOnly : engine::Component {
        std::vector<std::string>* heard = nullptr;
        void OnTriggerExit(engine::Collider& other) override {
            heard->push_back("Exit " + other.gameObject().name);
        }
    };
    struct Deaf : engine::Component {};
    std::vector<std::string> heard;
    car->AddComponent<Deaf>();
    car->AddComponent<InheritsEnter>()->heard = &heard;
    car->AddComponent<ExitOnly>()->heard = &heard;
    for (const float x : {0.0f, 0.5f, 3.0f}) {
        car->transform().SetPosition({x, 0, 0});
        Step();
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"Enter Gate", "Exit Gate"}));
}

TEST_F(TriggerTest, LayersAllowedAgainMeetAtTheNextStepThoughNothingMoves) {
    // The car stands in the gate all along: only the layers change.
    struct Change {
        const char* what;
        std::function<void()> apply;
        Log heard;
    };
    car->layer = 8;
    gate->layer = 9;
    engine::Physics::IgnoreLayerCollision(8, 9);
    car->transform().SetPosition({0, 0, 0});
    const Change changes[] = {
        {"ignored, standing in the gate", [] {}, {}},
        {"the layers allowed again",
         [] { engine::Physics::IgnoreLayerCollision(8, 9, false); },
         {"TriggerEnter Gate"}},
        {"ignored again",
         [] { engine::Physics::IgnoreLayerCollision(8, 9); },
         {"TriggerExit Gate"}},
        {"the car moved to a layer the gate's meets",
         [this] { car->layer = 10; },
         {"TriggerEnter Gate"}},
        {"and back", [this] { car->layer = 8; }, {"TriggerExit Gate"}},
        {"the gate moved to the car's layer", [this] { gate->layer = 8; }, {"TriggerEnter Gate"}},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.apply();
        Step();
        EXPECT_EQ(carLog->Take(), change.heard);
    }
}

TEST_F(TriggerTest, CarStandingStillKeepsStaying) {
    ParkCarInGate();
    for (int i = 0; i < 200; ++i) Step();
    EXPECT_EQ(gateLog->Take(), Log(200, "TriggerStay Car"));
}

TEST_F(TriggerTest, OneCarLeavingAndAnotherArrivingInOneStepExitsFirst) {
    // As the rider's side flags want it: cleared by the leaver, then set by the newcomer.
    GameObject* next = MakeBox("Next", {-3, 5, 0});
    AddBody(next, true);
    ParkCarInGate();
    car->transform().SetPosition({-3, 0, 0});
    next->transform().SetPosition({0, 0, 0});
    Step();
    EXPECT_EQ(gateLog->Take(), (Log{"TriggerExit Car", "TriggerEnter Next"}));
}

TEST_F(TriggerTest, LeavingThePhysicsIsSilentAndComingBackIsANewEnter) {
    struct Way {
        const char* name;
        std::function<void(GameObject& car, GameObject& gate, bool present)> set;
    };
    const Way ways[] = {
        {"car deactivated", [](GameObject& car, GameObject&, bool on) { car.SetActive(on); }},
        {"car collider disabled",
         [](GameObject& car, GameObject&, bool on) {
             car.GetComponent<engine::BoxCollider>()->SetEnabled(on);
         }},
        {"gate deactivated", [](GameObject&, GameObject& gate, bool on) { gate.SetActive(on); }},
        {"gate collider disabled",
         [](GameObject&, GameObject& gate, bool on) {
             gate.GetComponent<engine::BoxCollider>()->SetEnabled(on);
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        ParkCarInGate();
        way.set(*car, *gate, false);
        Step(3);
        EXPECT_EQ(gateLog->Take(), Log{});
        EXPECT_EQ(carLog->Take(), Log{});

        way.set(*car, *gate, true);
        Step();
        EXPECT_EQ(gateLog->Take(), Log{"TriggerEnter Car"});
        EXPECT_EQ(carLog->Take(), Log{"TriggerEnter Gate"});
        car->transform().SetPosition({-3, 0, 0});
        Step();
    }
}

TEST_F(TriggerTest, TurnedGateCountsItsBoxNotItsBounds) {
    // Turned 45°, the 2 m gate reaches 1.41 along x and z; off its corner the bounds overlap
    // while the boxes are apart.
    gate->transform().SetRotation(glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0)));
    car->transform().SetPosition({1.3f, 0, 1.3f});
    Step();
    EXPECT_EQ(gateLog->Take(), Log{});
    car->transform().SetPosition({0.9f, 0, 0.9f});
    Step();
    EXPECT_EQ(gateLog->Take(), Log{"TriggerEnter Car"});
}

TEST_F(TriggerTest, PartOfABodyOfSeveralBoxesEntersOnItsOwnObject) {
    GameObject* truck = GameObject::Create("Truck");
    truck->transform().SetPosition({-10, 0, 0});
    MakeBox("Cab", {0, 0, 0}, glm::vec3(1.0f), false, &truck->transform());
    MakeBox("Trailer", {-3, 0, 0}, glm::vec3(1.0f), false, &truck->transform());
    AddBody(truck, true);
    Step();
    truck->transform().SetPosition({3, 0, 0});  // the trailer in the gate, the cab past it
    Step();
    EXPECT_EQ(gateLog->Take(), Log{"TriggerEnter Trailer"});
}

TEST_F(TriggerTest, OnlyPairsWithABodyReport) {
    struct Case {
        bool gateBody;
        bool carBody;
        bool reports;
    };
    const Case cases[] = {
        {false, false, false}, {true, false, true}, {false, true, true}, {true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.gateBody << c.carBody);
        GameObject* zone = MakeBox("Zone", {0, 10, 0}, glm::vec3(2.0f), true);
        GameObject* prop = MakeBox("Prop", {0, 10, 0});
        if (c.gateBody) AddBody(zone, true);
        if (c.carBody) AddBody(prop, true);
        ContactLog* zoneLog = Listen(zone);
        Step(2);
        const Log expected = c.reports ? Log{"TriggerEnter Prop", "TriggerStay Prop"} : Log{};
        EXPECT_EQ(zoneLog->Take(), expected);
        engine::Destroy(zone);
        engine::Destroy(prop);
        Step();
    }
}

TEST_F(TriggerTest, TriggerOnAChildMovesWithTheBodyAndReportsOnItsOwnObject) {
    // The car's nose trigger sits 3 m ahead of it: the move puts the nose, and only the
    // nose, inside the gate.
    GameObject* nose = MakeBox("Nose", {0, 0, 3}, glm::vec3(0.5f), true, &car->transform());
    ContactLog* noseLog = Listen(nose);
    car->GetComponent<engine::Rigidbody>()->MovePosition({0, 0, -3});
    Step();
    EXPECT_EQ(car->transform().position(), glm::vec3(0, 0, -3));
    EXPECT_EQ(noseLog->Take(), Log{"TriggerEnter Gate"});
    EXPECT_EQ(carLog->Take(), Log{});
    EXPECT_EQ(gateLog->Take(), Log{"TriggerEnter Nose"});
}

/// Does something to the scene when its object enters a trigger.
class OnEnter : public engine::Component {
  public:
    std::function<void(engine::Collider& other)> action;
    void OnTriggerEnter(engine::Collider& other) override { action(other); }
};

TEST_F(TriggerTest, HookChangingTheOtherSideMidPassKeepsTheRestConsistent) {
    struct Case {
        const char* name;
        std::function<void(engine::Collider& car)> action;
        Log carHearsNow;
        Log gateHearsNext;
        bool destroysCar = false;
    };
    const Case cases[] = {
        {"deactivate it", [](engine::Collider& c) { c.gameObject().SetActive(false); }, {}, {}},
        {"disable its collider", [](engine::Collider& c) { c.SetEnabled(false); }, {}, {}},
        {"destroy it",
         [](engine::Collider& c) { engine::Destroy(&c.gameObject()); },
         {"TriggerEnter Gate"},
         {},
         true},
        {"move it away",
         [](engine::Collider& c) {
             c.transform().SetPosition({-9, 0, 0});
         },
         {"TriggerEnter Gate"},
         {"TriggerExit Car"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* target = MakeBox("Car", {0, 5, 0});
        AddBody(target, true);
        Log targetHeard;  // outlives the car when a hook destroys it
        target->AddComponent<ContactLog>(&targetHeard);
        // Registered before the car, so the gate hears of the pair first.
        gate->AddComponent<OnEnter>()->action = c.action;
        target->transform().SetPosition({0, 0, 0});
        Step();
        EXPECT_EQ(gateLog->Take(), Log{"TriggerEnter Car"});
        EXPECT_EQ(targetHeard, c.carHearsNow);
        Step();
        EXPECT_EQ(gateLog->Take(), c.gateHearsNext);
        engine::Destroy(gate->GetComponent<OnEnter>());
        if (!c.destroysCar) engine::Destroy(target);
        Step();
        gateLog->Take();
    }
}

TEST_F(TriggerTest, ReactivatedAfterAHookDeactivatedItEntersAgain) {
    gate->AddComponent<OnEnter>()->action = [](engine::Collider& other) {
        other.gameObject().SetActive(false);
    };
    car->transform().SetPosition({0, 0, 0});
    Step(2);
    EXPECT_EQ(gateLog->Take(), Log{"TriggerEnter Car"});
    gate->GetComponent<OnEnter>()->SetEnabled(false);
    car->SetActive(true);
    Step();
    EXPECT_EQ(gateLog->Take(), Log{"TriggerEnter Car"});
    EXPECT_EQ(carLog->Take(), Log{"TriggerEnter Gate"});
}

TEST(PhysicsWorldInstall, SceneBuiltBeforeTheWorldJoinsItAndMovesToTheNextOne) {
    engine::Engine engine;
    GameObject* gate = MakeBox("Gate", {0, 0, 0}, glm::vec3(2.0f), true);
    GameObject* car = MakeBox("Car", {0, 0, 0});
    AddBody(car, true);
    ContactLog* gateLog = Listen(gate);
    engine.RunFrames(2, kStep);
    EXPECT_EQ(gateLog->Take(), Log{});

    engine.SetPhysics(std::make_unique<engine::PhysicsWorld>());
    engine.RunFrames(2, kStep);
    EXPECT_EQ(gateLog->Take(), (Log{"TriggerEnter Car", "TriggerStay Car"}));

    // A new world starts its own contact history.
    engine.SetPhysics(std::make_unique<engine::PhysicsWorld>());
    engine.RunFrames(1, kStep);
    EXPECT_EQ(gateLog->Take(), Log{"TriggerEnter Car"});
}

}  // namespace
}  // namespace physics_test
