#include "app/session/RunLoop.h"

#include <SDL.h>

#include <csignal>

#include "app/session/WindowMemory.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputScript.h"
#include "engine/input/PlatformInput.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/FrameClock.h"
#include "engine/render/RenderSetup.h"
#include "engine/render/Window.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/ScriptHook.h"

namespace tiltride {
namespace {
constexpr float kHeadlessFrameTime = 1.0f / 60.0f;
// Desktop-only settings of the tilt emulation (a phone reads its accelerometer instead).
constexpr const char* kTiltSensitivityKey = "DesktopTiltSensitivity";
constexpr const char* kTiltDeadZoneKey = "DesktopTiltDeadZone";
constexpr const char* kMouseTiltKey = "DesktopMouseTilt";

// Headless there is no window to close: SIGTERM and Ctrl-C end the run between frames, as
// closing the window does (SDL turns them into a quit there), so that what the game does on
// the way out still happens: the money of a game-over screen left open, the report.
volatile std::sig_atomic_t gStopSignalled = 0;

extern "C" void StopAfterThisFrame(int) {
    gStopSignalled = 1;
}

// The desktop's stand-in for the phone's tilt, from the settings store when the player has
// set it there; the defaults otherwise.
engine::TiltSettings DesktopTiltSettings() {
    engine::TiltSettings tilt;
    const engine::SettingsStore& store = engine::SettingsStore::Current();
    if (store.HasKey(kTiltSensitivityKey)) tilt.sensitivity = store.GetFloat(kTiltSensitivityKey);
    if (store.HasKey(kTiltDeadZoneKey)) tilt.deadZone = store.GetFloat(kTiltDeadZoneKey);
    if (store.HasKey(kMouseTiltKey)) tilt.mouseTilt = store.GetInt(kMouseTiltKey) != 0;
    return tilt;
}

}  // namespace

int RunLoop::Prepare(std::string& error) {
    if (!options_.traceFile.empty() &&
        !trace_.Open(options_.traceFile, options_.traceEvery, error)) {
        return 1;
    }
    auto input = std::make_unique<engine::PlatformInput>(DesktopTiltSettings());
    input_ = input.get();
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
    engine_.SetRenderer(std::move(renderer));
    if (!options_.headless) {
        SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
        if (const engine::render::Window* window = engine::render::Window::Current()) {
            input_->SetWindowSize(glm::vec2(window->drawableSize()) / window->pixelDensity());
        }
    }
    engine::AudioEngine::Install(engine_, options_.headless, options_.audioOutFile);
    if (options_.headless) {
        engine::Log::Info("running headless: 1/60 s per frame, no window or audio device");
        std::signal(SIGTERM, StopAfterThisFrame);
        std::signal(SIGINT, StopAfterThisFrame);
    }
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
    engine::render::FrameClock clock;
    while (!engine_.quitRequested() && !LimitReached() && !gStopSignalled) {
        float frameTime = kHeadlessFrameTime;
        if (!options_.headless) {
            PumpPlatformEvents();
            const float realTime = clock.Tick(engine::render::VsyncPaces());
            if (!options_.fixedStep) frameTime = realTime;
        }
        engine_.RunFrame(frameTime);
        trace_.WriteFrame(engine_);
    }
    if (const engine::render::Window* window = engine::render::Window::Current();
        window && remembersWindow_)
        RememberWindow(engine::SettingsStore::Current(), window->placement());
}

}  // namespace tiltride
