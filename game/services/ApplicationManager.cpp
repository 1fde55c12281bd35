#include "game/services/ApplicationManager.h"

#include "engine/render/Application.h"

namespace game {

void ApplicationManager::Quit() {
    engine::render::Application::Quit();
}

}  // namespace game
