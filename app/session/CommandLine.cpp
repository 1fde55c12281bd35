#include "app/session/CommandLine.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <type_traits>

#include <CLI/CLI.hpp>

#include "app/demo/DemoScene.h"
#include "engine/render/RenderSetup.h"
#include "game/core/GameNames.h"

namespace tiltride {
namespace {

// CLI11's own range checks let NaN through (a run of "nan" seconds never ends) and name a
// 309-digit maximum when they refuse; these say what they want in words.

template <typename Number>
std::optional<Number> ParsedNumber(const std::string& text) {
    const char* begin = text.data() + (text.starts_with('+') ? 1 : 0);
    const char* end = text.data() + text.size();
    if constexpr (std::is_floating_point_v<Number>) {
        // strtod rather than from_chars: the web build's C++ library has no floating-point
        // from_chars. The game never sets a locale, so the decimal point is '.'.
        if (begin == end || std::isspace(static_cast<unsigned char>(*begin))) return std::nullopt;
        char* stop = nullptr;
        errno = 0;
        const double number = std::strtod(begin, &stop);
        if (stop != end || errno == ERANGE) return std::nullopt;
        return static_cast<Number>(number);
    } else {
        Number number{};
        const auto [stop, error] = std::from_chars(begin, end, number);
        if (error != std::errc() || stop != end) return std::nullopt;
        return number;
    }
}

/// A number of seconds: finite, and above 0 (or from 0 with `zeroAllowed`).
CLI::Validator Seconds(bool zeroAllowed) {
    const std::string wanted =
        zeroAllowed ? "a finite number of seconds from 0 up" : "a finite number of seconds above 0";
    return CLI::Validator(
        [zeroAllowed, wanted](std::string& text) -> std::string {
            const std::optional<double> seconds = ParsedNumber<double>(text);
            const bool fits = seconds && std::isfinite(*seconds) &&
                              (zeroAllowed ? *seconds >= 0.0 : *seconds > 0.0);
            return fits ? std::string() : "expected " + wanted + ", not " + text;
        },
        zeroAllowed ? "SECONDS>=0" : "SECONDS>0");
}

/// A count of at least 1; what is not a whole number is left to CLI11's conversion.
const CLI::Validator kCount(
    [](std::string& text) -> std::string {
        const std::optional<long long> count = ParsedNumber<long long>(text);
        if (count && *count < 1) return "expected a whole number from 1 up, not " + text;
        return {};
    },
    "COUNT>0");

}  // namespace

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
        ->check(Seconds(false));
    app.add_option("--frames", o.frames, "Stop after this many frames")->check(kCount);
    app.add_option("--seed", o.seed, "Seed of the random numbers, for a repeatable run");
    app.add_option("--data-dir", o.dataDir,
                   "Folder of the settings store (default $XDG_DATA_HOME/tiltride)");
    app.add_option("--script", o.scriptFile, "JSON lines of timed inputs")
        ->check(CLI::ExistingFile);
    app.add_option("--trace", o.traceFile, "Write the ride state as JSON lines to this file");
    app.add_option("--trace-every", o.traceEvery, "Trace every N-th frame")->check(kCount);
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
        ->check(Seconds(true));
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
    app.add_option("--remote-config", o.remoteConfigFile,
                   "JSON file of the remote settings (\"SetAdmobOn\": true lets the ads run; "
                   "default: remote-config.json in the data folder)")
        ->check(CLI::ExistingFile);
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
