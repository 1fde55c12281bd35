#pragma once
// How the application gets its renderer: a window with the GL renderer, or the headless
// null renderer. The GL renderer owns the window (Window::Current()); the application
// owns the one event loop, passes every SDL event to the window, and paces the frames:
//
//   FrameClock clock;
//   while (!engine.quitRequested()) {
//       SDL_Event event;
//       while (SDL_PollEvent(&event)) {
//           HandleWindowEvent(event);  // resize, F11, close
//           ...                        // and the input layer
//       }
//       engine.RunFrame(clock.Tick(VsyncPaces()));
//   }

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/core/Systems.h"

union SDL_Event;

namespace engine::render {

struct RenderOptions {
    bool headless = false;
    int width = 1280;  ///< window size in points (`--window WxH`)
    int height = 720;
    /// Top-left corner of the window on the desktop, in points; none: centred.
    std::optional<glm::ivec2> position;
    bool fullScreen = false;  ///< open full screen (the size is kept for leaving it)
    std::string title = "Tiltride";
    /// Non-empty: write a PNG of the window at the first frame whose unscaled time is at
    /// least screenshotAt seconds, then quit. Needs a window.
    std::string screenshotFile;
    float screenshotAt = 0.0f;
};

/// "WxH" (as `--window 1280x720` gives it) as a size; nullopt unless both are 1..16384.
std::optional<glm::ivec2> ParseWindowSize(std::string_view text);

/// The renderer for the options, or nullptr with the reason in error (no display, no
/// OpenGL 3.3, a screenshot asked of a headless run).
std::unique_ptr<RenderSystem> CreateRenderer(const RenderOptions& options, std::string& error);

/// Hands an event to the open window (Window::HandleEvent); nothing when headless.
void HandleWindowEvent(const SDL_Event& event);
/// Whether the open window's swaps wait for the display (false when headless), for
/// FrameClock::Tick.
bool VsyncPaces();

}  // namespace engine::render
