#include "engine/render/Canvas.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/Font.h"

namespace engine::render {

Canvas& Canvas::Current() {
    static Canvas canvas;
    return canvas;
}

glm::vec2 Canvas::WindowToVirtual(glm::vec2 windowPoint) const {
    return windowPoint * pixelsPerPoint_ * virtualSize_ / windowSize_;
}

CanvasCommand& Canvas::NextCommand() {
    const long long frame = Engine::HasCurrent() ? Time::frameCount() : 0;
    if (frame != frame_) {
        frame_ = frame;
        used_ = 0;
    }
    if (used_ == commands_.size()) commands_.emplace_back();
    return commands_[used_++];
}

void Canvas::DrawRect(const CanvasRect& rect) {
    CanvasCommand& command = NextCommand();
    command.kind = CanvasCommand::Kind::Rect;
    command.rect = rect;
}

void Canvas::DrawText(const CanvasText& text) {
    CanvasCommand& command = NextCommand();
    command.kind = CanvasCommand::Kind::Text;
    // Assigning member by member keeps the stored string's buffer from earlier frames.
    command.text.text.assign(text.text);
    command.text.position = text.position;
    command.text.size = text.size;
    command.text.color = text.color;
    command.text.align = text.align;
    command.text.bold = text.bold;
}

glm::vec2 Canvas::MeasureText(std::string_view text, float size, bool bold) const {
    return Font::Get(bold).Measure(text, size);
}

}  // namespace engine::render
