#pragma once
// Puts the platform under the engine (input, physics, audio, renderer, script, trace) and
// runs frames until the game quits, the run's limit is reached or a stop signal arrives
// (see StopSignals.h); between frames the settings store retries the writes that wait. Headless
// runs advance 1/60 s per frame and touch no display or audio device; windowed runs follow the
// clock.

#include <string>

#include "app/session/CommandLine.h"
#include "app/session/TraceWriter.h"

namespace engine {
class Engine;
class PlatformInput;
}  // namespace engine

namespace tiltride {

class RunLoop {
  public:
    RunLoop(engine::Engine& engine, const CommandLine& options)
        : engine_(engine), options_(options) {}

    /// Installs the systems; an exit code (2: bad input such as a script, 1: no window)
    /// with a message when the run cannot start, 0 when it can.
    int Prepare(std::string& error);
    /// Runs the frames. In a browser the page's animation frames run them and Run does not
    /// return (engine/render/MainLoop.h).
    void Run();

  private:
    bool LimitReached() const;
    void PumpPlatformEvents();

    engine::Engine& engine_;
    const CommandLine& options_;
    engine::PlatformInput* input_ = nullptr;
    bool remembersWindow_ = false;  ///< the window opens as the last run left it, and is kept
    TraceWriter trace_;
};

}  // namespace tiltride
