#pragma once
// The application as the game sees it: opening a web page, quitting, and the frame rate
// the loop aims for.

#include <string_view>

namespace engine::render {

class Application {
  public:
    /// Opens a web address in the system's browser. The address goes to the platform's
    /// opener as data, never through a shell; only http, https and mailto addresses are
    /// opened. Without a window (headless) it is only logged. Returns whether it was opened.
    static bool OpenURL(std::string_view url);
    /// Ends the application after this frame.
    static void Quit();
    /// Frames per second the loop waits for when vsync does not pace it; <= 0: as fast
    /// as possible.
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
};

}  // namespace engine::render
