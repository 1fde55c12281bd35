#include "app/session/RunLoop.h"

#include <SDL.h>

#include "app/session/RenderScaleSetting.h"
#include "app/session/StopSignals.h"
#include "app/session/WindowMemory.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputScript.h"
#include "engine/input/PlatformInput.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/FrameClock.h"
#include "engine/render/MainLoop.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSetup.h"
#include "engine/render/Window.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/ScriptHook.h"
#include "engine/ui/UiPass.h"
#include "game/controls/ControlSettings.h"

namespace tiltride {
namespace {
constexpr float kHeadlessFrameTime = 1.0f / 60.0f;
}  // namespace

int RunLoop::Prepare(std::string& error) {
    if (!options_.traceFile.empty() &&
        !trace_.Open(options_.traceFile, options_.traceEvery, error)) {
        return 1;
    }
    auto input = std::make_unique<engine::PlatformInput>(game::controls::LoadControls());
    input_ = input.get();
    game::controls::InstallPadSteering(*input_);
    if (!options_.scriptFile.empty()) {
        const engine::InputScript script = engine::InputScript::Load(options_.scriptFile);
        if (!script.ok()) {
            error = script.error();
            return 2;
        }
        engine::ui::InstallScriptHook(input_->PlayScript(script));
    }
    engine_.SetInput(std::move(input));
    engine_.SetPhysics(std::make_unique<engine::PhysicsWorld>());

    engine::render::WindowPlacement window;
    window.size = {options_.windowWidth, options_.windowHeight};
    // A size asked for with --window is for this run alone: the remembered window is neither
    // used nor replaced.
    remembersWindow_ = !options_.headless && !options_.windowSizeGiven;
    if (remembersWindow_) window = RememberedWindow(engine::SettingsStore::Current(), window);
    engine::render::RenderOptions render;
    render.headless = options_.headless;
    render.width = window.size.x;
    render.height = window.size.y;
    render.position = window.position;
    render.fullScreen = window.fullScreen;
    render.screenshotFile = options_.screenshotFile;
    render.screenshotAt = static_cast<float>(options_.screenshotAt);
    std::unique_ptr<engine::RenderSystem> renderer = engine::render::CreateRenderer(render, error);
    if (!renderer) return 1;
    engine::render::QualitySettings::SetRenderScale(
        StoredRenderScale(engine::SettingsStore::Current()));
    engine_.SetRenderer(std::move(renderer));
    // Without a window nothing draws the canvas (a screenshot needs a window).
    engine::ui::UiPass::Get().SetDrawing(!options_.headless);
    if (!options_.headless) {
        SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR);
        input_->OpenSensors();
        if (const engine::render::Window* window = engine::render::Window::Current()) {
            input_->SetWindowSize(glm::vec2(window->drawableSize()) / window->pixelDensity());
        }
    }
    engine::AudioEngine::Install(engine_, options_.headless, options_.audioOutFile);
    if (options_.headless)
        engine::Log::Info("running headless: 1/60 s per frame, no window or audio device");
    return 0;
}

bool RunLoop::LimitReached() const {
    const engine::Clock& clock = engine_.clock();
    if (options_.frames && clock.frameCount >= *options_.frames) return true;
    // A hair of tolerance: sixty frames of 1/60 s sum to a little under one second in float.
    if (options_.seconds && clock.unscaledTime + 1e-6 >= *options_.seconds) return true;
    return false;
}

void RunLoop::PumpPlatformEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        input_->HandleEvent(event);
        engine::render::HandleWindowEvent(event);
    }
}

void RunLoop::Run() {
    engine::SettingsStore& store = engine::SettingsStore::Current();
    engine::render::RunMainLoop([this, &store, clock = engine::render::FrameClock()]() mutable {
        if (engine_.quitRequested() || LimitReached() || StopSignal() != 0) return false;
        float frameTime = kHeadlessFrameTime;
        if (!options_.headless) {
            PumpPlatformEvents();
            const float realTime = clock.Tick(engine::render::VsyncPaces());
            if (!options_.fixedStep) frameTime = realTime;
        }
        engine_.RunFrame(frameTime);
        trace_.WriteFrame(engine_);
        store.RetryWaiting();
        return true;
    });
    if (const engine::render::Window* window = engine::render::Window::Current();
        window && remembersWindow_)
        RememberWindow(engine::SettingsStore::Current(), window->placement());
}

}  // namespace tiltride
