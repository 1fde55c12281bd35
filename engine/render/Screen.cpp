#include "engine/render/Screen.h"

namespace engine::render {
namespace {
struct ScreenState {
    int width = 1280;
    int height = 720;
    bool fullScreen = false;
    bool neverSleep = false;
};
ScreenState gScreen;
}  // namespace

int Screen::width() {
    return gScreen.width;
}
int Screen::height() {
    return gScreen.height;
}
bool Screen::fullScreen() {
    return gScreen.fullScreen;
}
void Screen::SetFullScreen(bool fullScreen) {
    gScreen.fullScreen = fullScreen;
}
bool Screen::neverSleep() {
    return gScreen.neverSleep;
}
void Screen::SetNeverSleep(bool neverSleep) {
    gScreen.neverSleep = neverSleep;
}
void Screen::SetSize(int width, int height) {
    gScreen.width = width;
    gScreen.height = height;
}

}  // namespace engine::render
