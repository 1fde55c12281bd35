#include "engine/render/RenderSetup.h"

#include <charconv>

#include "engine/render/GlRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Window.h"
#include "engine/render/WindowPlacement.h"

namespace engine::render {

std::optional<glm::ivec2> ParseWindowSize(std::string_view text) {
    const size_t x = text.find_first_of("xX");
    if (x == std::string_view::npos) return std::nullopt;
    int size[2] = {0, 0};
    const std::string_view parts[2] = {text.substr(0, x), text.substr(x + 1)};
    for (int i = 0; i < 2; ++i) {
        const char* end = parts[i].data() + parts[i].size();
        const auto [stop, error] = std::from_chars(parts[i].data(), end, size[i]);
        if (parts[i].empty() || error != std::errc() || stop != end || size[i] < 1 ||
            size[i] > kLargestWindowSide)
            return std::nullopt;
    }
    return glm::ivec2(size[0], size[1]);
}

std::unique_ptr<RenderSystem> CreateRenderer(const RenderOptions& options, std::string& error) {
    if (options.headless) {
        if (!options.screenshotFile.empty()) {
            error = "A screenshot needs a window; it cannot be taken in a headless run";
            return nullptr;
        }
        return std::make_unique<NullRenderer>();
    }
    return GlRenderer::Create(options, error);
}

void HandleWindowEvent(const SDL_Event& event) {
    if (Window* window = Window::Current()) window->HandleEvent(event);
}

bool VsyncPaces() {
    const Window* window = Window::Current();
    return window && window->vsync();
}

}  // namespace engine::render
