#pragma once
// The SDL window and its OpenGL 3.3 core context: resizable, high-DPI aware, vsync when
// the driver allows it, F11 for full screen. The application owns the one event loop and
// hands every SDL event to HandleEvent. The window keeps track of where the player put it
// (placement), so the application can open the next run's window the same way.

#include <cstdint>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/render/WindowPlacement.h"

union SDL_Event;
struct SDL_Window;

namespace engine::render {

class Window {
  public:
    /// Opens a window placed as asked with a GL 3.3 core context; Screen's full-screen
    /// request follows the placement. A position that would show too little of the window on
    /// any display is logged and the window opens centred. On failure returns nullptr and
    /// says why in error.
    static std::unique_ptr<Window> Open(const WindowPlacement& placement, const std::string& title,
                                        std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The open window, or nullptr (headless).
    static Window* Current();
    /// Identifies the live GL context; GPU copies made in another are stale. 0: none.
    static std::uint64_t LiveContext();

    /// Resize, F11 full-screen toggle, and close (which quits the engine).
    void HandleEvent(const SDL_Event& event);
    /// Follows Screen's full-screen and never-sleep requests and reports the size back.
    void Sync();
    void Swap();

    glm::ivec2 drawableSize() const { return drawableSize_; }
    /// Drawable pixels per window point.
    float pixelDensity() const { return pixelDensity_; }
    /// Whether swaps wait for the display's refresh.
    bool vsync() const { return vsync_; }
    /// The size and position the window last had as a plain window (not full screen,
    /// maximised or minimised), and whether it is full screen now.
    const WindowPlacement& placement() const { return placement_; }

  private:
    Window() = default;
    void ReadSize();
    /// Takes the window's size and position into the placement while it is a plain window.
    void ReadPlacement();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    glm::ivec2 drawableSize_{0};
    float pixelDensity_ = 1.0f;
    bool vsync_ = false;
    bool fullScreen_ = false;
    bool neverSleep_ = false;
    WindowPlacement placement_;
};

}  // namespace engine::render
