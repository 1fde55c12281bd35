#include "engine/core/SceneManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

void SceneManager::Register(std::string name, int buildIndex, SceneBuilder builder) {
    Engine::Current().RegisterScene(std::move(name), buildIndex, std::move(builder));
}

bool SceneManager::IsRegistered(std::string_view name) {
    return Engine::Current().IsSceneRegistered(name);
}

void SceneManager::LoadScene(std::string_view name) {
    Engine::Current().RequestLoad(name);
}

void SceneManager::LoadScene(int buildIndex) {
    if (const std::string* name = Engine::Current().SceneNameForIndex(buildIndex)) {
        LoadScene(*name);
    } else {
        Log::Error("no scene at build index " + std::to_string(buildIndex));
    }
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    return Engine::Current().RequestLoadAsync(name);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    if (const std::string* name = Engine::Current().SceneNameForIndex(buildIndex)) {
        return LoadSceneAsync(*name);
    }
    Log::Error("no scene at build index " + std::to_string(buildIndex));
    return std::make_shared<AsyncOperation>();
}

Scene& SceneManager::GetActiveScene() {
    return Engine::Current().activeScene();
}

}  // namespace engine
