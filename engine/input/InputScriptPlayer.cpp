#include "engine/input/InputScriptPlayer.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/QuotedText.h"

namespace engine {
namespace {
// Summed frame times round a hair either side of the times a script names; a microsecond
// of slack keeps "t": 1.5 on the frame that ends at 1.5 s.
constexpr double kTimeSlack = 1e-6;

const char* ActionName(WidgetAction action) {
    switch (action) {
        case WidgetAction::PressBegin:
            return "press";
        case WidgetAction::PressEnd:
            return "release";
        case WidgetAction::Click:
            return "click";
    }
    return "?";
}
}  // namespace

InputScriptPlayer::InputScriptPlayer(const InputScript& script) : events_(script.events()) {
    std::ranges::stable_sort(events_, {}, &InputScriptEvent::t);
}

void InputScriptPlayer::Apply(double unscaledTime, InputState& state) {
    using Kind = InputScriptEvent::Kind;
    while (next_ < events_.size() && events_[next_].t <= unscaledTime + kTimeSlack) {
        const InputScriptEvent& event = events_[next_++];
        switch (event.kind) {
            case Kind::Key:
                state.QueueKey(event.key, event.down);
                break;
            case Kind::Tilt:
                tilt_ = event.tilt;
                break;
            case Kind::Touch:
                state.QueueTouch(event.finger, event.edge, event.position);
                break;
            case Kind::Press:
                Deliver(event, event.down ? WidgetAction::PressBegin : WidgetAction::PressEnd);
                break;
            case Kind::Click:
                Deliver(event, WidgetAction::Click);
                break;
        }
    }
}

void InputScriptPlayer::Deliver(const InputScriptEvent& event, WidgetAction action) {
    const std::string where = "input script line " + std::to_string(event.line) + ": ";
    // The name comes from the script as it was written, control characters and all.
    const std::string what = std::string(ActionName(action)) + " " + QuoteText(event.object);
    if (!widgetHook_) {
        Log::Error(where + "no widget toolkit to " + what);
        return;
    }
    switch (widgetHook_(event.object, action)) {
        case WidgetActionResult::Done:
            return;
        case WidgetActionResult::NoObject:
            Log::Error(where + "cannot " + what + ": no active object has that name");
            return;
        case WidgetActionResult::NoWidget:
            Log::Error(where + "cannot " + what + ": the object has no widget that takes it");
            return;
    }
}

}  // namespace engine
