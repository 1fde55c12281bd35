#pragma once
// The display the game shows on: its size, full-screen mode and whether the screen may
// dim and sleep. The window follows the requests each frame; headless, the values are
// kept as set (the size is the headless canvas size).

namespace engine::render {

class Screen {
  public:
    static int width();   ///< drawable pixels
    static int height();  ///< drawable pixels
    static bool fullScreen();
    static void SetFullScreen(bool fullScreen);
    /// True keeps the screen awake (screen saver off) while riding.
    static bool neverSleep();
    static void SetNeverSleep(bool neverSleep);

    /// The window reports its drawable size here.
    static void SetSize(int width, int height);
};

}  // namespace engine::render
