// A required lookup that misses stops the program with one message that says who asked, for
// what, and in which scene; one that finds its object hands it back.

#include <gtest/gtest.h>

#include <csignal>
#include <functional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RequiredLookup.h"
#include "engine/core/SceneManager.h"

// Named, so that the messages show the classes as a content author would read them.
namespace lookup_test {
struct Asker : engine::Component {};
struct Steering : engine::Component {};
struct Score : engine::Component {};
/// Takes the rider's steering before its first frame, as the ride's components do.
struct NeedsRider : engine::Component {
    void Start() override { engine::FindRequiredComponent<Steering>(*this, "Player"); }
};
}  // namespace lookup_test

namespace engine {
namespace {

using lookup_test::Asker;

class RequiredLookupDeathTest : public testing::Test {
  protected:
    void SetUp() override {
        SceneManager::Register("Ride", 1, [](Scene&) {});
        runtime.LoadSceneNow("Ride");
        rider = GameObject::Create("Player");
        rider->tag = "Player";
        rider->AddComponent<lookup_test::Steering>();
        GameObject::Create("BikeSkin",
                           &GameObject::Create("Bike", &rider->transform())->transform());
        GameObject::Create("Parked")->SetActive(false);
        asker = GameObject::Create("hud")->AddComponent<Asker>();
    }

    Engine runtime;
    GameObject* rider = nullptr;
    Asker* asker = nullptr;
};

TEST_F(RequiredLookupDeathTest, FindsWhatTheSceneHas) {
    EXPECT_EQ(&FindRequired(*asker, "Player"), rider);
    EXPECT_EQ(&FindRequiredWithTag(*asker, "Player"), rider);
    EXPECT_EQ(&FindRequiredComponent<lookup_test::Steering>(*asker, "Player"),
              rider->GetComponent<lookup_test::Steering>());
    EXPECT_EQ(FindRequiredChild(*asker, rider->transform(), "Bike/BikeSkin").gameObject().name,
              "BikeSkin");
}

TEST_F(RequiredLookupDeathTest, AMissStopsTheProgramSayingWhatIsMissing) {
    struct Miss {
        const char* what;
        std::function<void(const Asker&, const GameObject& rider)> lookup;
        const char* missing;  ///< the message's end, after "found no "
    };
    const Miss misses[] = {
        {"a name spelt otherwise",
         [](const Asker& a, const GameObject&) { FindRequired(a, "player"); },
         "active object named \"player\""},
        {"an object left inactive",
         [](const Asker& a, const GameObject&) { FindRequired(a, "Parked"); },
         "active object named \"Parked\""},
        {"a tag nobody carries",
         [](const Asker& a, const GameObject&) { FindRequiredWithTag(a, "Road"); },
         "active object tagged \"Road\""},
        {"a component left off",
         [](const Asker& a, const GameObject&) {
             FindRequiredComponent<lookup_test::Score>(a, "Player");
         },
         "lookup_test::Score on \"Player\""},
        {"the object of a component",
         [](const Asker& a, const GameObject&) {
             FindRequiredComponent<lookup_test::Steering>(a, "GUI_CONTROLLER");
         },
         "active object named \"GUI_CONTROLLER\""},
        {"a child renamed",
         [](const Asker& a, const GameObject& r) {
             FindRequiredChild(a, r.transform(), "Bike/BikeModel");
         },
         "child \"Bike/BikeModel\" under \"Player\""},
    };
    for (const Miss& miss : misses) {
        SCOPED_TRACE(miss.what);
        const std::string message =
            std::string(
                "Configuration fault in scene \"Ride\": lookup_test::Asker on \"hud\" "
                "found no ") +
            miss.missing + "\n";
        EXPECT_EXIT(miss.lookup(*asker, *rider), testing::KilledBySignal(SIGABRT), message);
    }
}

TEST_F(RequiredLookupDeathTest, AComponentMissingItsRiderStopsTheFirstFrame) {
    Destroy(rider);
    runtime.RunFrame(0.02f);
    GameObject::Create("RearUpBtn")->AddComponent<lookup_test::NeedsRider>();
    EXPECT_EXIT(runtime.RunFrame(0.02f), testing::KilledBySignal(SIGABRT),
                "Configuration fault in scene \"Ride\": lookup_test::NeedsRider on \"RearUpBtn\" "
                "found no active object named \"Player\"");
}

}  // namespace
}  // namespace engine
