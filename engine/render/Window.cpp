#include "engine/render/Window.h"

#include <algorithm>
#include <optional>

#include <epoxy/gl.h>

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"

namespace engine::render {
namespace {
Window* gCurrent = nullptr;
std::uint64_t gLiveContext = 0;
std::uint64_t gContextCount = 0;

// A corner stored on a display that is gone (a monitor unplugged, a smaller desktop) would
// open the window where nobody can reach it: at least this many points each way must show.
constexpr long long kReachablePoints = 64;

bool ShowsOnSomeDisplay(glm::ivec2 position, glm::ivec2 size) {
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(i, &bounds) != 0) continue;
        // In 64 bits: a stored corner may be anywhere an int reaches.
        auto overlap = [](long long start, long long length, long long from, long long span) {
            return std::min(start + length, from + span) - std::max(start, from);
        };
        const long long across = overlap(position.x, size.x, bounds.x, bounds.w);
        const long long down = overlap(position.y, size.y, bounds.y, bounds.h);
        if (across >= std::min<long long>(kReachablePoints, size.x) &&
            down >= std::min<long long>(kReachablePoints, size.y))
            return true;
    }
    return false;
}
}  // namespace

Window* Window::Current() {
    return gCurrent;
}

std::uint64_t Window::LiveContext() {
    return gLiveContext;
}

std::unique_ptr<Window> Window::Open(const WindowPlacement& placement, const std::string& title,
                                     std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("Could not start the video system: ") + SDL_GetError();
        return nullptr;
    }
#ifdef __EMSCRIPTEN__
    // WebGL 2. Its default framebuffer needs alpha: OpenGL ES resolves the multisampled 3D
    // view only into a buffer of the same format, and the view would stay black.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
#else
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
#endif
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // No depth buffer: the world is drawn off screen (GlSceneTarget) and only copied in.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");

    std::optional<glm::ivec2> position = placement.position;
    if (position && !ShowsOnSomeDisplay(*position, placement.size)) {
        Log::Warning("The window position " + std::to_string(position->x) + "," +
                     std::to_string(position->y) +
                     " is off every display: the window opens centred");
        position.reset();
    }
    std::unique_ptr<Window> window(new Window());
    window->window_ = SDL_CreateWindow(
        title.c_str(), position ? position->x : SDL_WINDOWPOS_CENTERED,
        position ? position->y : SDL_WINDOWPOS_CENTERED, placement.size.x, placement.size.y,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
            (placement.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    if (!window->window_) {
        error = std::string("Could not open a window: ") + SDL_GetError();
        return nullptr;
    }
    window->context_ = SDL_GL_CreateContext(window->window_);
    // OpenGL 3.3 on the desktop, OpenGL ES 3.0 (WebGL 2) in a browser.
    const int neededVersion = epoxy_is_desktop_gl() ? 33 : 30;
    if (!window->context_ || epoxy_gl_version() < neededVersion) {
        error = std::string(
                    "This computer's graphics driver cannot give an OpenGL 3.3 core "
                    "context (needed to draw the game): ") +
                (window->context_ ? "the driver offers an older OpenGL" : SDL_GetError());
        return nullptr;
    }
    // Adaptive vsync where offered, else plain vsync, else none (the frame clock paces).
    window->vsync_ = SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0;
    gLiveContext = ++gContextCount;
    gCurrent = window.get();
    window->fullScreen_ = placement.fullScreen;
    Screen::SetFullScreen(placement.fullScreen);
    // Opened full screen, the window has not been a plain window yet: the size and position
    // asked for are the ones it returns to.
    window->placement_ = {placement.size, position, placement.fullScreen};
    window->ReadPlacement();
    window->ReadSize();
    Log::Info(std::string("OpenGL ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) +
              " on " + reinterpret_cast<const char*>(glGetString(GL_RENDERER)) + " (" +
              SDL_GetCurrentVideoDriver() + " video)");
    return window;
}

Window::~Window() {
    if (gCurrent == this) {
        gCurrent = nullptr;
        gLiveContext = 0;
    }
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_EnableScreenSaver();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            Engine::Current().Quit();
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                ReadSize();
                ReadPlacement();
            } else if (event.window.event == SDL_WINDOWEVENT_MOVED) {
                ReadPlacement();
            } else if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
                Engine::Current().Quit();
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                       event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                Engine::Current().NotifyApplicationPause(true);
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                       event.window.event == SDL_WINDOWEVENT_RESTORED) {
                Engine::Current().NotifyApplicationPause(false);
            }
            break;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_F11 && event.key.repeat == 0)
                Screen::SetFullScreen(!Screen::fullScreen());
            break;
        default:
            break;
    }
}

void Window::Sync() {
    if (Screen::fullScreen() != fullScreen_) {
        fullScreen_ = Screen::fullScreen();
        placement_.fullScreen = fullScreen_;
        SDL_SetWindowFullscreen(window_, fullScreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        ReadSize();
    }
    if (Screen::neverSleep() != neverSleep_) {
        neverSleep_ = Screen::neverSleep();
        if (neverSleep_)
            SDL_DisableScreenSaver();
        else
            SDL_EnableScreenSaver();
    }
}

void Window::ReadSize() {
    int w = 0, h = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window_, &w, &h);
    SDL_GL_GetDrawableSize(window_, &pw, &ph);
    drawableSize_ = {std::max(pw, 1), std::max(ph, 1)};
    pixelDensity_ = w > 0 ? static_cast<float>(pw) / static_cast<float>(w) : 1.0f;
    Screen::SetSize(drawableSize_.x, drawableSize_.y);
}

void Window::ReadPlacement() {
    constexpr Uint32 kNotPlain = SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP |
                                 SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED;
    if (SDL_GetWindowFlags(window_) & kNotPlain) return;
    glm::ivec2 size, position;
    SDL_GetWindowSize(window_, &size.x, &size.y);
    SDL_GetWindowPosition(window_, &position.x, &position.y);
    // SDL gives the corner inside the frame, while a window manager puts the frame's corner
    // where a window is asked to open: kept as it is, the window would creep down by its
    // title bar each run.
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) == 0)
        position -= glm::ivec2(left, top);
    placement_.size = size;
    placement_.position = position;
}

void Window::Swap() {
    SDL_GL_SwapWindow(window_);
}

}  // namespace engine::render
