#pragma once
// A picture of the window as the player sees it, asked for by the game (the share button)
// and taken by the windowed renderer once the next frame is drawn, UI included, then written
// as a PNG. Without a window nobody draws, so there is nothing to take.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine::render {

class ScreenCapture {
  public:
    /// Told whether the picture was written.
    using Done = std::function<void(bool written)>;

    /// A window draws the frames (false headless).
    static bool Available();
    /// Takes the next drawn frame into a PNG at path and calls done after writing it. A
    /// request made while another waits replaces it; the earlier one is never answered.
    static void Request(std::string path, Done done);
    /// Drops the waiting request, unanswered (its asker is going away).
    static void Cancel();
    static bool Pending();

    /// For the renderer, after it has drawn a frame: writes the waiting picture of
    /// width x height from readPixels (RGB, top row first) and answers the request.
    static void TakeIfRequested(int width, int height,
                                const std::function<std::vector<std::uint8_t>()>& readPixels);
};

}  // namespace engine::render
