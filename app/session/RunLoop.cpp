#include "app/session/RunLoop.h"

#include <string>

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

namespace tiltride {
namespace {
constexpr float kHeadlessFrameTime = 1.0f / 60.0f;
// Desktop-only settings of the tilt emulation (a phone reads its accelerometer instead).
constexpr const char* kTiltSensitivityKey = "DesktopTiltSensitivity";
constexpr const char* kTiltDeadZoneKey = "DesktopTiltDeadZone";
constexpr const char* kMouseTiltKey = "DesktopMouseTilt";
// Past ten times, a hair of stick would throw the bike across the road; below zero the
// steering would turn round.
constexpr float kMinTiltSensitivity = 0.0f;
constexpr float kMaxTiltSensitivity = 10.0f;

/// A float setting that must lie within [minimum, maximum]; any other stored value is
/// logged and the fallback used, so a hand-edited store cannot steer the rider off the
/// road's arithmetic.
float RangedSetting(const engine::SettingsStore& store, const char* key, float minimum,
                    float maximum, float fallback) {
    if (!store.HasKey(key)) return fallback;
    const float value = store.GetFloat(key);
    if (value >= minimum && value <= maximum) return value;
    engine::Log::Warning(std::string("Setting \"") + key + "\" is " + std::to_string(value) +
                         ", outside " + std::to_string(minimum) + " to " + std::to_string(maximum) +
                         "; using " + std::to_string(fallback));
    return fallback;
}

// The desktop's stand-in for the phone's tilt, from the settings store when the player has
// set it there; the defaults otherwise.
engine::TiltSettings DesktopTiltSettings() {
    engine::TiltSettings tilt;
    const engine::SettingsStore& store = engine::SettingsStore::Current();
    tilt.sensitivity = RangedSetting(store, kTiltSensitivityKey, kMinTiltSensitivity,
                                     kMaxTiltSensitivity, tilt.sensitivity);
    tilt.deadZone = RangedSetting(store, kTiltDeadZoneKey, 0.0f, 1.0f, tilt.deadZone);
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
    engine::render::QualitySettings::SetRenderScale(
        StoredRenderScale(engine::SettingsStore::Current()));
    engine_.SetRenderer(std::move(renderer));
    if (!options_.headless) {
        SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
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
