#pragma once
// Timed inputs for reproducible runs (`--script FILE`): one JSON object per line, each
// applied at the first frame whose unscaled time since start reaches "t" seconds.
//   {"t": 1.5, "key": "Up", "down": true}          a key, by its SDL name
//   {"t": 2, "tilt": 0.5}                          the accelerometer x, -1..1, held until
//                                                  changed; null hands tilt back to the devices
//   {"t": 3, "touch": "down", "x": 640, "y": 360}  also "move" and "up"; window pixels;
//                                                  optional "finger" (integer >= 0, default 0)
//   {"t": 4, "press": "PauseButton", "down": true} press begin/end on that object's widget
//   {"t": 5, "click": "PauseButton"}               a click on that object's widget
// Empty lines are allowed. Any other line is an error that names its line number (and the
// column, for a line that is not valid JSON, quoted with its control characters escaped),
// and the whole script is refused, so a run never starts on half a script. A script holds
// at most kMaxFileBytes, a line kMaxLineBytes: generous for any ride, and a file that never
// ends (`/dev/zero`) is refused instead of filling the memory.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <SDL_keycode.h>

#include <glm/vec2.hpp>

#include "engine/input/InputState.h"

namespace engine {

struct InputScriptEvent {
    enum class Kind { Key, Tilt, Touch, Press, Click };

    Kind kind = Kind::Key;
    double t = 0.0;                  ///< unscaled seconds since start
    int line = 0;                    ///< 1-based line of the script, for messages
    SDL_Keycode key = SDLK_UNKNOWN;  ///< Key
    bool down = false;               ///< Key, Press
    std::optional<float> tilt;       ///< Tilt; none releases it
    InputState::TouchEdge edge = InputState::TouchEdge::Down;  ///< Touch
    long long finger = 0;                                      ///< Touch
    glm::vec2 position{0.0f};                                  ///< Touch, window pixels
    std::string object;                                        ///< Press, Click: scene object name
};

class InputScript {
  public:
    static constexpr size_t kMaxFileBytes = 16 * 1024 * 1024;
    static constexpr size_t kMaxLineBytes = 64 * 1024;

    /// Reads a script from text; messages name `source` and the line.
    static InputScript Parse(std::string_view text, std::string_view source = "input script");
    /// Reads a script file; messages name the file.
    static InputScript Load(const std::filesystem::path& file);

    bool ok() const { return error_.empty(); }
    /// Why the script was refused, e.g. `input script line 3: unknown key name "Upp"` or
    /// `input script line 4, column 9: not valid JSON: "{\"t\": 1,"`.
    const std::string& error() const { return error_; }
    /// In the order of the lines; empty when the script was refused.
    const std::vector<InputScriptEvent>& events() const { return events_; }

  private:
    std::vector<InputScriptEvent> events_;
    std::string error_;
};

}  // namespace engine
