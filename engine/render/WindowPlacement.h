#pragma once
// Where the game's window sits on the desktop: what a player arranges once and expects to
// find again at the next start.

#include <optional>

#include <glm/vec2.hpp>

namespace engine::render {

struct WindowPlacement {
    /// Points. The size the window has when not full screen, also while it is full screen,
    /// so leaving full screen comes back to it.
    glm::ivec2 size{1280, 720};
    /// The top-left corner of the window's frame (title bar and border) on the desktop, in
    /// points; none: centred on the display.
    std::optional<glm::ivec2> position;
    bool fullScreen = false;

    bool operator==(const WindowPlacement&) const = default;
};

/// The largest window side in points that a size may ask for (`--window`, stored sizes).
inline constexpr int kLargestWindowSide = 16384;

}  // namespace engine::render
