#include "app/session/CommandLine.h"

#include <cstdio>

#include <CLI/CLI.hpp>

#include "app/demo/DemoScene.h"
#include "engine/render/RenderSetup.h"
#include "game/core/GameNames.h"

namespace tiltride {

ParseResult ParseCommandLine(int argc, char** argv) {
    ParseResult result;
    CommandLine& o = result.options;
    CLI::App app{"Tiltride: ride a motorbike down an endless highway through traffic."};
    app.set_version_flag("--version", std::string("tiltride ") + TILTRIDE_VERSION);
    app.add_flag("--headless", o.headless,
                 "Run without a window or audio device, at 1/60 s per frame");
    app.add_flag("--fixed-step", o.fixedStep,
                 "In a window, still advance 1/60 s per frame, so a seed and a script replay a "
                 "headless run");
    app.add_option("--seconds", o.seconds, "Stop after this many seconds of simulated time")
        ->check(CLI::PositiveNumber);
    app.add_option("--frames", o.frames, "Stop after this many frames")->check(CLI::PositiveNumber);
    app.add_option("--seed", o.seed, "Seed of the random numbers, for a repeatable run");
    app.add_option("--data-dir", o.dataDir,
                   "Folder of the settings store (default $XDG_DATA_HOME/tiltride)");
    app.add_option("--script", o.scriptFile, "JSON lines of timed inputs")
        ->check(CLI::ExistingFile);
    app.add_option("--trace", o.traceFile, "Write the ride state as JSON lines to this file");
    app.add_option("--trace-every", o.traceEvery, "Trace every N-th frame")
        ->check(CLI::PositiveNumber);
    app.add_option("--report", o.reportFile,
                   "Write a JSON summary of the run to this file at exit");
    std::string window;
    app.add_option("--window", window,
                   "Window size as WIDTHxHEIGHT, e.g. 1280x720, for this run only (default: the "
                   "window as it was left)")
        ->check([](const std::string& v) {
            return engine::render::ParseWindowSize(v)
                       ? std::string()
                       : std::string("expected WIDTHxHEIGHT, e.g. 1280x720");
        });
    app.add_option("--screenshot", o.screenshotFile,
                   "Write a PNG of the window to this file, then exit");
    app.add_option("--screenshot-at", o.screenshotAt, "Seconds after start to take the screenshot")
        ->check(CLI::NonNegativeNumber);
    app.add_flag("--demo-scene", o.demoScene, "Show the renderer's demo scene");
    app.add_flag("--autopilot", o.autopilot,
                 "The rider rides by itself (demos, benchmarks, soak runs)");
    app.add_flag("--autopilot-restart", o.autopilotRestart,
                 "With the autopilot, start the ride again a few seconds after each crash");
    app.add_option("--mode", o.mode,
                   "Game mode: OneWayMode, TwoWayMode, PolicePursuitMode or TimeTrialMode");
    app.add_option("--location", o.location, "Location: Highway, Desert or City");
    app.add_option("--bike", o.bike,
                   "Motorbike: SUZUKIDR200S, BMW1100R, YamahaYZF750R or HarleyDavidsonNR");
    app.add_option("--scene", o.scene,
                   "Start at this scene: StartUp (the splash, then the main menu; the default), "
                   "Splash, MainMenu, Game (the default with a ride option) or Promo");
    app.add_option("--audio-out", o.audioOutFile,
                   "Write the sound mix to this WAV file instead of a device");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int code = app.exit(e);
        result.exitCode = code == 0 ? 0 : 2;
        return result;
    }
    if (const auto size = engine::render::ParseWindowSize(window)) {
        o.windowWidth = size->x;
        o.windowHeight = size->y;
        o.windowSizeGiven = true;
    }
    return result;
}

std::string StartScene(const CommandLine& options) {
    if (options.scene) return *options.scene;
    if (options.demoScene) return demo::kDemoSceneName;
    if (options.mode || options.location || options.bike || options.autopilot)
        return std::string(game::scene_name::Game);
    return std::string(game::scene_name::StartUp);
}

}  // namespace tiltride
