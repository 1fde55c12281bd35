#pragma once
// The 2D layer drawn over the 3D frame: the widget toolkit fills it each frame in
// virtual-resolution pixels (origin top left, y down), the renderer scales it to the
// window and draws it in order. A headless run of the game fills none (nothing would read
// them); a test that draws keeps them to read.
//
// Virtual resolution: the height is always 720 virtual pixels and the width follows the
// window's aspect (1280 at 16:9, 1560 at 19.5:9), so one virtual pixel is the same size
// across and down, and widgets anchored to a corner or edge follow the window. The
// renderer sets both sizes at the start of every frame; headless they stay 1280 x 720.
//
// Frames: the first draw of a new engine frame starts the list afresh, so commands()
// always holds the latest frame's drawing, still readable after the frame (by tests and
// headless runs). The list keeps its entries (and their strings' capacity) across frames
// and only counts how many are in use, so a running frame allocates nothing.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine::render {

class Texture;

enum class TextAlign { Left, Center, Right };

struct CanvasRect {
    glm::vec2 min;                     ///< top-left corner, virtual pixels
    glm::vec2 max;                     ///< bottom-right corner, virtual pixels
    glm::vec4 color{1};                ///< multiplied with the texture; alpha blends
    const Texture* texture = nullptr;  ///< nullptr: plain colour
    glm::vec4 uv{0, 0, 1, 1};          ///< u0, v0, u1, v1 in the texture
    float rotation = 0.0f;             ///< degrees about the rect's centre, clockwise on screen
};

struct CanvasText {
    std::string text;
    glm::vec2 position;  ///< anchor point: left/centre/right of the text's box, top edge
    float size = 24.0f;  ///< line height in virtual pixels
    glm::vec4 color{1};
    TextAlign align = TextAlign::Left;
    bool bold = false;  ///< DejaVu Sans Bold instead of DejaVu Sans
};

struct CanvasCommand {
    enum class Kind { Rect, Text } kind;
    CanvasRect rect;
    CanvasText text;
};

class Canvas {
  public:
    /// The virtual height every window maps to; the width follows the window's aspect.
    static constexpr float kVirtualHeight = 720.0f;

    /// The canvas of the running program (one per process).
    static Canvas& Current();

    /// The virtual resolution widgets lay out in; scaled to fit the window.
    glm::vec2 virtualSize() const { return virtualSize_; }
    void SetVirtualSize(glm::vec2 size) { virtualSize_ = size; }
    /// The window's drawable size in pixels (the virtual size when headless).
    glm::vec2 windowSize() const { return windowSize_; }
    void SetWindowSize(glm::vec2 size) { windowSize_ = size; }
    /// Drawable pixels per window point (above 1 on high-density displays).
    void SetPixelDensity(float pixelsPerPoint) { pixelsPerPoint_ = pixelsPerPoint; }
    /// Window points, as SDL reports pointer positions, to virtual pixels (for pointer and
    /// touch positions). On displays without scaling a point is a pixel.
    glm::vec2 WindowToVirtual(glm::vec2 windowPoint) const;

    void DrawRect(const CanvasRect& rect);
    void DrawText(const CanvasText& text);
    /// Width and height of text at a line height, in virtual pixels; lines split at '\n'.
    glm::vec2 MeasureText(std::string_view text, float size, bool bold = false) const;

    /// The latest frame's commands, in drawing order.
    std::span<const CanvasCommand> commands() const { return {commands_.data(), used_}; }
    /// Whether the commands were drawn in that engine frame: a frame in which nothing drew
    /// (the first of a scene just loaded) still holds an earlier frame's, whose textures may
    /// be gone.
    bool DrawnIn(long long frame) const { return frame_ == frame; }
    /// Empties the list now (a new frame's first draw also does).
    void Clear() { used_ = 0; }

  private:
    CanvasCommand& NextCommand();

    glm::vec2 virtualSize_{1280, 720};
    glm::vec2 windowSize_{1280, 720};
    float pixelsPerPoint_ = 1.0f;
    std::vector<CanvasCommand> commands_;
    size_t used_ = 0;
    long long frame_ = -1;  ///< engine frame the commands were drawn in
};

}  // namespace engine::render
