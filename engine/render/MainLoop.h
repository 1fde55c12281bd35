#pragma once
// The program's frame loop. On the desktop it is a plain loop; in a browser the page's
// animation frames drive it, because the page must have its thread back between frames to
// draw, play sound and take input.

#include <functional>

namespace engine::render {

/// Calls frame once per displayed frame until it returns false. In a browser the call does
/// not return: the program goes on in the page, and the code after it never runs.
void RunMainLoop(std::function<bool()> frame);

}  // namespace engine::render
