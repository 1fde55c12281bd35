#include "game/menu/LoadLevel.h"

#include "engine/core/SceneManager.h"

namespace game {

void LoadLevel::Start() {
    engine::SceneManager::LoadScene(kSplashBuildIndex);
}

}  // namespace game
