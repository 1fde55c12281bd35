#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

using engine::Engine;
using engine::GameObject;
using engine::SceneManager;

namespace {

class Scenes : public ::testing::Test {
  protected:
    void SetUp() override {
        SceneManager::Register("Menu", 1, [](engine::Scene&) { GameObject::Create("MenuThing"); });
        SceneManager::Register("Game", 2, [](engine::Scene&) { GameObject::Create("GameThing"); });
        engine.LoadSceneNow("Menu");
    }
    Engine engine;
};

TEST_F(Scenes, LoadTakesEffectAfterTheFrame) {
    struct Loader : engine::Component {
        bool* menuStillThere = nullptr;
        void Update() override {
            SceneManager::LoadScene("Game");
            *menuStillThere = GameObject::Find("MenuThing") != nullptr;
        }
    };
    bool menuStillThere = false;
    GameObject::Create("loader")->AddComponent<Loader>()->menuStillThere = &menuStillThere;
    engine.RunFrame(0.01f);
    EXPECT_TRUE(menuStillThere);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Game");
    EXPECT_EQ(GameObject::Find("MenuThing"), nullptr);
    EXPECT_NE(GameObject::Find("GameThing"), nullptr);
    EXPECT_EQ(GameObject::Find("loader"), nullptr);
}

TEST_F(Scenes, LoadByBuildIndexAndUnknownScene) {
    engine::LogCapture log;
    SceneManager::LoadScene(2);
    engine.RunFrame(0.01f);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 2);
    SceneManager::LoadScene("Nowhere");
    engine.RunFrame(0.01f);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Game");
    EXPECT_TRUE(log.Contains("scene \"Nowhere\" is not registered"));
}

TEST_F(Scenes, AsyncLoadHoldsAtNineTenthsUntilAllowed) {
    auto operation = SceneManager::LoadSceneAsync("Game");
    operation->allowSceneActivation = false;
    engine.RunFrames(30);
    EXPECT_FLOAT_EQ(operation->progress(), 0.9f);
    EXPECT_FALSE(operation->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");
    operation->allowSceneActivation = true;
    engine.RunFrame(0.01f);
    EXPECT_TRUE(operation->isDone());
    EXPECT_FLOAT_EQ(operation->progress(), 1.0f);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Game");
}

TEST_F(Scenes, SurvivorsKeepTheirChildrenAcrossLoads) {
    GameObject* keeper = GameObject::Create("Keeper");
    GameObject::Create("KeeperChild", &keeper->transform());
    engine::DontDestroyOnLoad(keeper);
    SceneManager::LoadScene("Game");
    engine.RunFrame(0.01f);
    EXPECT_EQ(GameObject::Find("Keeper"), keeper);
    EXPECT_NE(GameObject::Find("KeeperChild"), nullptr);
    EXPECT_EQ(&keeper->scene(), &engine.persistentScene());
}

}  // namespace
