#include "game/menu/AsyncLevelLoader.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/core/GameNames.h"

namespace game {

void AsyncLevelLoader::Start() {
    StartRoutine(WaitThenLoad());
}

engine::Routine AsyncLevelLoader::WaitThenLoad() {
    co_await engine::Wait{2.0f};
    StartLoading();
    co_await engine::Until{[this] { return asyncOperation->isDone(); }};
}

void AsyncLevelLoader::StartLoading() {
    asyncOperation = engine::SceneManager::LoadSceneAsync(scene_name::Game);
    asyncOperation->allowSceneActivation = false;
}

void AsyncLevelLoader::Update() {
    if (asyncOperation && !doneLoadingScene && asyncOperation->progress() > 0.89f)
        doneLoadingScene = true;
    AllowLevelActivation();
    if (allowStartAdsLoader) {
        allowStartAdsLoader = false;
        timeOutAdsTime = engine::Time::time() + kActivationTimeout;
    }
    if (asyncOperation && engine::Time::time() > timeOutAdsTime)
        asyncOperation->allowSceneActivation = true;
}

void AsyncLevelLoader::AllowLevelActivation() {
    if (engine::Time::time() > loadingTime && doneLoadingScene)
        asyncOperation->allowSceneActivation = true;
}

}  // namespace game
