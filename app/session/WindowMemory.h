#pragma once
// The game opens its window where the player left it: size, position and full screen are
// kept in the settings store when a windowed run ends and read at the next start.
//
//   "DesktopWindowWidth", "DesktopWindowHeight"  int, points, 1 to 16384: the plain window's
//                                                 size (also kept while full screen)
//   "DesktopWindowX", "DesktopWindowY"            int, points: its top-left corner; missing:
//                                                 centred
//   "DesktopFullScreen"                           int, 1 full screen, 0 a window

#include "engine/render/WindowPlacement.h"

namespace engine {
class SettingsStore;
}

namespace tiltride {

inline constexpr const char* kWindowWidthKey = "DesktopWindowWidth";
inline constexpr const char* kWindowHeightKey = "DesktopWindowHeight";
inline constexpr const char* kWindowXKey = "DesktopWindowX";
inline constexpr const char* kWindowYKey = "DesktopWindowY";
inline constexpr const char* kFullScreenKey = "DesktopFullScreen";

/// The placement the store remembers. A missing value takes the one in defaults; a value
/// that is not a usable one (another type, out of range) does too, with a warning in the log.
engine::render::WindowPlacement RememberedWindow(const engine::SettingsStore& store,
                                                 const engine::render::WindowPlacement& defaults);

/// Stores the placement for the next run. A placement without a position leaves the stored
/// one as it is.
void RememberWindow(engine::SettingsStore& store, const engine::render::WindowPlacement& placement);

}  // namespace tiltride
