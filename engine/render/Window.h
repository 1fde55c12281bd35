#pragma once
// The SDL window and its OpenGL 3.3 core context: resizable, high-DPI aware, vsync when
// the driver allows it, F11 for full screen. The application owns the one event loop and
// hands every SDL event to HandleEvent.

#include <cstdint>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

union SDL_Event;
struct SDL_Window;

namespace engine::render {

class Window {
  public:
    /// Opens a window of width x height points with a GL 3.3 core context. On failure
    /// returns nullptr and says why in error.
    static std::unique_ptr<Window> Open(int width, int height, const std::string& title,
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

  private:
    Window() = default;
    void ReadSize();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    glm::ivec2 drawableSize_{0};
    float pixelDensity_ = 1.0f;
    bool vsync_ = false;
    bool fullScreen_ = false;
    bool neverSleep_ = false;
};

}  // namespace engine::render
