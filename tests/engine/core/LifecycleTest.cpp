#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Recorder.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"

using engine::Engine;
using engine::GameObject;
using enginetest::Journal;
using enginetest::Recorder;

namespace {

class Lifecycle : public ::testing::Test {
  protected:
    Journal Take() { return std::exchange(journal, {}); }
    Engine engine;
    Journal journal;
};

TEST_F(Lifecycle, FirstFrameRunsHooksInOrder) {
    engine::Clock& clock = engine.clock();
    clock.fixedDeltaTime = 1.0f / 60.0f;  // exactly one physics step in the first frame
    GameObject* object = GameObject::Create("a");
    object->AddComponent<Recorder>(journal, "a");
    EXPECT_EQ(Take(), (Journal{"a.Awake", "a.OnEnable"}));
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(Take(), (Journal{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(Lifecycle, GoingToTheBackgroundReachesLiveComponentsOnceEachWay) {
    GameObject::Create("a")->AddComponent<Recorder>(journal, "a");
    GameObject* off = GameObject::Create("off");
    off->AddComponent<Recorder>(journal, "off");
    off->SetActive(false);
    Take();

    engine.NotifyApplicationPause(true);
    engine.NotifyApplicationPause(true);  // focus lost, then minimised
    EXPECT_EQ(Take(), (Journal{"a.OnApplicationPause(true)"}));
    EXPECT_TRUE(engine.applicationPaused());
    engine.NotifyApplicationPause(false);
    EXPECT_EQ(Take(), (Journal{"a.OnApplicationPause(false)"}));
}

TEST_F(Lifecycle, ComponentMadeDuringFrameStartsNextFrame) {
    struct Spawner : engine::Component {
        Journal* journal = nullptr;
        bool spawned = false;
        void Update() override {
            if (spawned) return;
            spawned = true;
            GameObject::Create("late")->AddComponent<Recorder>(*journal, "late");
        }
    };
    GameObject::Create("s")->AddComponent<Spawner>()->journal = &journal;
    engine.RunFrame(0.001f);
    EXPECT_EQ(Take(), (Journal{"late.Awake", "late.OnEnable"}));
    engine.RunFrame(0.001f);
    EXPECT_EQ(Take(), (Journal{"late.Start", "late.Update", "late.LateUpdate"}));
}

TEST_F(Lifecycle, FrameHooksReachOverridesInheritedFromABaseBetween) {
    // The engine calls a frame hook only on classes that override it: one overridden by a
    // class between Component and the component's own must still be found.
    struct Steered : Recorder {
        using Recorder::Recorder;
        void Awake() override {}
        void OnEnable() override {}
    };
    struct LateOnly : engine::Component {
        Journal* journal = nullptr;
        void LateUpdate() override { journal->push_back("late.LateUpdate"); }
    };
    engine.clock().fixedDeltaTime = 1.0f / 60.0f;
    GameObject::Create("a")->AddComponent<Steered>(journal, "a");
    GameObject::Create("b")->AddComponent<LateOnly>()->journal = &journal;
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(Take(),
              (Journal{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate", "late.LateUpdate"}));
}

TEST_F(Lifecycle, InactiveObjectWaitsForActivation) {
    GameObject* object = GameObject::Create("a");
    object->SetActive(false);
    object->AddComponent<Recorder>(journal, "a");
    engine.RunFrame(0.001f);
    EXPECT_TRUE(Take().empty());
    object->SetActive(true);
    EXPECT_EQ(Take(), (Journal{"a.Awake", "a.OnEnable"}));
    engine.RunFrame(0.001f);
    EXPECT_EQ(Take(), (Journal{"a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(Lifecycle, ActivationCascadesThroughChildren) {
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c", &parent->transform());
    child->AddComponent<Recorder>(journal, "c");
    Take();
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    EXPECT_EQ(Take(), (Journal{"c.OnDisable"}));
    child->SetActive(false);
    parent->SetActive(true);
    EXPECT_TRUE(Take().empty());
    child->SetActive(true);
    EXPECT_EQ(Take(), (Journal{"c.OnEnable"}));
}

TEST_F(Lifecycle, DisabledComponentSkipsHooksAndStartWaits) {
    GameObject* object = GameObject::Create("a");
    auto* recorder = object->AddComponent<Recorder>(journal, "a");
    recorder->SetEnabled(false);
    Take();
    engine.RunFrame(0.001f);
    EXPECT_TRUE(Take().empty());
    recorder->SetEnabled(true);
    engine.RunFrame(0.001f);
    EXPECT_EQ(Take(), (Journal{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

// A seeded ride replays only if the components start in the same order every run: the order
// they were made in, not the order they were switched on in.
TEST_F(Lifecycle, ComponentsStartInTheOrderTheyWereMade) {
    std::vector<GameObject*> objects;
    for (const char* name : {"a", "b", "c"}) {
        GameObject* object = GameObject::Create(name);
        object->SetActive(false);
        object->AddComponent<Recorder>(journal, name);
        objects.push_back(object);
    }
    for (int i : {2, 0, 1}) objects[static_cast<size_t>(i)]->SetActive(true);
    // Switched off and on again before its first frame, it still starts once.
    objects[0]->SetActive(false);
    objects[0]->SetActive(true);
    Take();
    engine.RunFrame(0.001f);
    const Journal frame = Take();
    const Journal starts(frame.begin(), frame.begin() + 3);
    EXPECT_EQ(starts, (Journal{"a.Start", "b.Start", "c.Start"}));
    EXPECT_EQ(std::count(frame.begin(), frame.end(), "a.Start"), 1);
}

TEST_F(Lifecycle, StartSwitchingOnOthersStartsOnlyTheOnesMadeAfterItInTheSamePass) {
    struct Starter : engine::Component {
        std::vector<GameObject*> others;
        void Start() override {
            for (GameObject* other : others) other->SetActive(true);
        }
    };
    engine.clock().fixedDeltaTime = 10.0f;  // no physics step in these frames
    GameObject* early = GameObject::Create("early");
    early->SetActive(false);
    early->AddComponent<Recorder>(journal, "early");
    auto* starter = GameObject::Create("starter")->AddComponent<Starter>();
    GameObject* late = GameObject::Create("late");
    late->SetActive(false);
    late->AddComponent<Recorder>(journal, "late");
    starter->others = {early, late};
    Take();
    engine.RunFrame(0.001f);
    EXPECT_EQ(Take(), (Journal{"early.Awake", "early.OnEnable", "late.Awake", "late.OnEnable",
                               "late.Start", "late.Update", "late.LateUpdate"}));
    engine.RunFrame(0.001f);
    EXPECT_EQ(Take(), (Journal{"early.Start", "early.Update", "late.Update", "early.LateUpdate",
                               "late.LateUpdate"}));
}

// The frame's passes skip the disabled components without looking at each again; a switch
// made by one component's Update still counts for the ones after it in the same pass.
TEST_F(Lifecycle, ASwitchInAnUpdateCountsForTheComponentsAfterItInThatPass) {
    struct Switcher : engine::Component {
        std::vector<Recorder*> off;
        std::vector<Recorder*> on;
        void Update() override {
            for (Recorder* r : off) r->SetEnabled(false);
            for (Recorder* r : on) r->SetEnabled(true);
        }
    };
    engine.clock().fixedDeltaTime = 10.0f;  // no physics step in these frames
    auto* before = GameObject::Create("before")->AddComponent<Recorder>(journal, "before");
    auto* switcher = GameObject::Create("switcher")->AddComponent<Switcher>();
    auto* after = GameObject::Create("after")->AddComponent<Recorder>(journal, "after");
    auto* back = GameObject::Create("back")->AddComponent<Recorder>(journal, "back");
    engine.RunFrame(0.001f);
    back->SetEnabled(false);
    engine.RunFrame(0.001f);  // a frame that switches nothing
    Take();
    switcher->off = {after};
    switcher->on = {back};
    engine.RunFrame(0.001f);
    EXPECT_EQ(Take(), (Journal{"before.Update", "after.OnDisable", "back.OnEnable", "back.Update",
                               "before.LateUpdate", "back.LateUpdate"}));
    switcher->off = {before, back};
    switcher->on = {after};
    engine.RunFrame(0.001f);
    EXPECT_EQ(Take(), (Journal{"before.Update", "before.OnDisable", "back.OnDisable",
                               "after.OnEnable", "after.Update", "after.LateUpdate"}));
    switcher->off.clear();
    switcher->on.clear();
    engine.RunFrame(0.001f);
    EXPECT_EQ(Take(), (Journal{"after.Update", "after.LateUpdate"}));
}

TEST_F(Lifecycle, DestroyIsDeferredToEndOfFrame) {
    struct Killer : engine::Component {
        GameObject* victim = nullptr;
        void Update() override { engine::Destroy(victim); }
    };
    GameObject* victim = GameObject::Create("victim");
    GameObject::Create("child", &victim->transform())->AddComponent<Recorder>(journal, "child");
    GameObject::Create("k")->AddComponent<Killer>()->victim = victim;
    engine.RunFrame(0.001f);
    Journal j = Take();
    ASSERT_GE(j.size(), 2u);
    EXPECT_EQ(j[j.size() - 2], "child.OnDisable");
    EXPECT_EQ(j.back(), "child.OnDestroy");
    EXPECT_EQ(GameObject::Find("victim"), nullptr);
    EXPECT_EQ(GameObject::Find("child"), nullptr);
}

TEST_F(Lifecycle, PrefabAwakeSeesWiredFields) {
    struct Wired : engine::Component {
        int value = 0;
        int seenAtAwake = -1;
        void Awake() override { seenAtAwake = value; }
    };
    engine::Prefab prefab{"thing", [](engine::Transform* parent) {
                              GameObject* root = GameObject::Create("thing", parent);
                              root->AddComponent<Wired>()->value = 7;
                              return root;
                          }};
    GameObject* made = engine::Instantiate(prefab, glm::vec3(1, 2, 3), glm::quat(1, 0, 0, 0));
    EXPECT_EQ(made->GetComponent<Wired>()->seenAtAwake, 7);
    EXPECT_EQ(made->transform().position(), glm::vec3(1, 2, 3));
}

TEST_F(Lifecycle, LookupsIgnoreInactiveObjects) {
    GameObject* a = GameObject::Create("Player");
    a->tag = "Player";
    GameObject* parent = GameObject::Create("parent");
    GameObject* b = GameObject::Create("hidden", &parent->transform());
    b->tag = "Road";
    parent->SetActive(false);
    EXPECT_EQ(GameObject::Find("Player"), a);
    EXPECT_EQ(GameObject::FindWithTag("Player"), a);
    EXPECT_EQ(GameObject::Find("hidden"), nullptr);
    EXPECT_EQ(GameObject::FindWithTag("Road"), nullptr);
    parent->SetActive(true);
    EXPECT_EQ(GameObject::FindWithTag("Road"), b);
    a->SetActive(false);
    EXPECT_EQ(GameObject::Find("Player"), nullptr);
}

}  // namespace
