#pragma once
// Plays an input script into the same paths as the devices: keys and touches are queued on
// the input state like platform events, the scripted tilt stands in for the emulated one
// while it is set, and presses and clicks go to widgets through the toolkit's hook. A
// press or click the hook cannot deliver is logged as an error and the run goes on.

#include <optional>
#include <vector>

#include "engine/input/InputScript.h"
#include "engine/input/InputState.h"
#include "engine/input/WidgetAction.h"

namespace engine {

class InputScriptPlayer {
  public:
    /// Plays the script's events in time order (lines with the same time in line order).
    explicit InputScriptPlayer(const InputScript& script);

    void SetWidgetHook(WidgetHook hook) { widgetHook_ = std::move(hook); }

    /// Applies every event due by unscaledTime (seconds since start) that was not applied yet.
    void Apply(double unscaledTime, InputState& state);

    /// The scripted accelerometer x, or none while the devices' tilt counts.
    std::optional<float> tilt() const { return tilt_; }
    bool finished() const { return next_ == events_.size(); }

  private:
    void Deliver(const InputScriptEvent& event, WidgetAction action);

    std::vector<InputScriptEvent> events_;
    size_t next_ = 0;
    std::optional<float> tilt_;
    WidgetHook widgetHook_;
};

}  // namespace engine
