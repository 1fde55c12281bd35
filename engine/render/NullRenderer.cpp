#include "engine/render/NullRenderer.h"

#include "engine/render/Canvas.h"
#include "engine/render/Screen.h"

namespace engine::render {

void NullRenderer::Render() {
    // Without a window the canvas's "window" is the virtual resolution itself.
    const glm::vec2 screen(static_cast<float>(Screen::width()),
                           static_cast<float>(Screen::height()));
    Canvas& canvas = Canvas::Current();
    canvas.SetVirtualSize({Canvas::kVirtualHeight * screen.x / screen.y, Canvas::kVirtualHeight});
    canvas.SetWindowSize(canvas.virtualSize());
    canvas.SetPixelDensity(1.0f);
    ++frames_;
}

const FramePlan& NullRenderer::lastFrame() {
    if (plannedFrame_ != frames_) {
        planner_.Plan(plan_, {Screen::width(), Screen::height()});
        plannedFrame_ = frames_;
    }
    return plan_;
}

}  // namespace engine::render
