#pragma once
// The tiltride command line.

#include <optional>
#include <string>

namespace tiltride {

struct CommandLine {
    bool headless = false;
    bool fixedStep = false;  ///< windowed, but 1/60 s per frame as headless runs (replays match)
    bool autopilot = false;  ///< the rider rides by itself
    bool autopilotRestart = false;  ///< ... and the ride starts again after each crash
    std::optional<double> seconds;  ///< stop after this much simulated time
    std::optional<long long> frames;
    std::optional<unsigned long long> seed;
    std::string dataDir;  ///< empty: $XDG_DATA_HOME/tiltride
    std::string scriptFile;
    std::string traceFile;
    int traceEvery = 1;
    std::string reportFile;
    int windowWidth = 1280;
    int windowHeight = 720;
    bool windowSizeGiven = false;  ///< --window: this size for this run, not the remembered one
    std::string screenshotFile;
    double screenshotAt = 1.0;
    bool demoScene = false;
    std::optional<std::string> mode;      ///< written to "CurGamenMode" before the ride
    std::optional<std::string> location;  ///< written to "CurLocationMode"
    std::optional<std::string> bike;      ///< written to "MotorbikeName"
    std::optional<std::string> scene;     ///< the first scene; none: see StartScene
    std::string audioOutFile;      ///< write the sound mix to this WAV file (no device is opened)
    std::string remoteConfigFile;  ///< the remote settings; empty: remote-config.json in the data
};

struct ParseResult {
    CommandLine options;
    int exitCode = -1;  ///< >= 0: stop now with this code (help, version, bad arguments)
};

ParseResult ParseCommandLine(int argc, char** argv);

/// The scene a run starts at: the one asked for with --scene; else the demo scene, or "Game"
/// straight away when a ride is asked for (--mode, --location, --bike, --autopilot); else
/// the start-up chain's first scene, as a player's start.
std::string StartScene(const CommandLine& options);

}  // namespace tiltride
