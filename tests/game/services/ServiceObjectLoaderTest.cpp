// The service-object loader: it makes each service object that is missing, by its name, kept
// through scene loads, and leaves the ones that exist.

#include "game/services/ServiceObjectLoader.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneManager.h"
#include "tests/support/HeadlessGame.h"

namespace game {
namespace {

class ServiceObjectLoaderTest : public testing::Test, protected testsupport::HeadlessGame {
  protected:
    ServiceObjectLoaderTest() {
        engine::SceneManager::Register("First", 0, [this](engine::Scene&) { AddLoader(); });
        engine::SceneManager::Register("Next", 1, [](engine::Scene&) {});
    }
    void AddLoader() {
        const auto made = [this](const char* templateName) {
            return engine::Prefab{templateName, [this, templateName](engine::Transform* parent) {
                                      ++builds;
                                      return engine::GameObject::Create(templateName, parent);
                                  }};
        };
        engine::GameObject::Create("ServiceObjectLoader")
            ->AddComponent<ServiceObjectLoader>()
            ->services = {{"my_GPServicesController", made("LeaderboardTemplate")},
                          {"ImageAdsManager", made("ImageAdsTemplate")}};
    }
    int builds = 0;
};

TEST_F(ServiceObjectLoaderTest, MakesWhatIsMissingOnceAndKeepsItThroughTheScenes) {
    engine::GameObject* existing = engine::GameObject::Create("ImageAdsManager");
    engine::DontDestroyOnLoad(existing);
    engine.LoadSceneNow("First");
    EXPECT_EQ(builds, 1) << "the image ads exist already";
    engine::GameObject* made = engine::GameObject::Find("my_GPServicesController");
    ASSERT_NE(made, nullptr) << "named as the loader names it";
    EXPECT_EQ(engine::GameObject::Find("ImageAdsManager"), existing);

    engine.LoadSceneNow("Next");
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(engine::GameObject::Find("my_GPServicesController"), made) << "kept";
    engine.LoadSceneNow("First");
    EXPECT_EQ(builds, 1) << "the start-up scene again makes nothing new";
}

}  // namespace
}  // namespace game
