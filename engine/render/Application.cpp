#include "engine/render/Application.h"

#include <string>

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine::render {
namespace {
int gTargetFrameRate = 60;

bool HasWebScheme(std::string_view url) {
    for (std::string_view scheme : {"http://", "https://", "mailto:"}) {
        if (url.substr(0, scheme.size()) == scheme) return true;
    }
    return false;
}
}  // namespace

bool Application::OpenURL(std::string_view url) {
    if (!HasWebScheme(url)) {
        Log::Warning("Not opening \"" + std::string(url) + "\": not a web address");
        return false;
    }
    Log::Info("Opening " + std::string(url));
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
    if (SDL_OpenURL(std::string(url).c_str()) != 0) {
        Log::Warning(std::string("Could not open the web address: ") + SDL_GetError());
        return false;
    }
    return true;
}

void Application::Quit() {
    Engine::Current().Quit();
}

int Application::targetFrameRate() {
    return gTargetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    gTargetFrameRate = framesPerSecond;
}

}  // namespace engine::render
