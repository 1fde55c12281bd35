#include "engine/render/MainLoop.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine::render {

#ifdef __EMSCRIPTEN__
namespace {
void BrowserFrame(void* frame) {
    if (!(*static_cast<std::function<bool()>*>(frame))()) emscripten_cancel_main_loop();
}
}  // namespace

void RunMainLoop(std::function<bool()> frame) {
    // Lives as long as the page: the loop calls it after this function has left.
    static std::function<bool()> running;
    running = std::move(frame);
    // 0 frames per second: the browser's animation frames. The last argument leaves the
    // caller's stack where it is (no destructors run), so what it owns stays alive.
    emscripten_set_main_loop_arg(BrowserFrame, &running, 0, 1);
}
#else
void RunMainLoop(std::function<bool()> frame) {
    while (frame()) {
    }
}
#endif

}  // namespace engine::render
