#pragma once
// A private X display for tests that open the game's window: an Xvfb server of a known size,
// on a display number the server picks itself, so tests running side by side never share one.

#include <string>

#include <sys/types.h>

namespace tiltride::testing {

class VirtualDisplay {
  public:
    /// screen as Xvfb takes it, e.g. "1024x768x24". ok() is false when no server started.
    explicit VirtualDisplay(const std::string& screen);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    bool ok() const { return !name_.empty(); }
    /// Starts a window manager on the display (openbox: it frames windows and tells their
    /// frame sizes, as desktops do); returns once it manages windows, false when it cannot.
    bool StartWindowManager();
    /// The value for DISPLAY, e.g. ":3".
    const std::string& name() const { return name_; }

  private:
    pid_t server_ = -1;
    pid_t windowManager_ = -1;
    std::string name_;
};

}  // namespace tiltride::testing
