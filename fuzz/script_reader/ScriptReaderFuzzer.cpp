// The script reader on any bytes: it either refuses the script with one short, printable
// message naming a line, or gives events whose every value is one the game can take; and
// the accepted events play into the input state without trouble.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string_view>

#include "engine/input/InputScript.h"
#include "engine/input/InputScriptPlayer.h"
#include "engine/input/InputState.h"

namespace {

using engine::InputScriptEvent;

// Room for the longest reason with two quotes of 120 characters, and the line number.
constexpr size_t kLongestError = 400;

void Require(bool holds) {
    if (!holds) std::abort();
}

void CheckRefusal(const engine::InputScript& script) {
    Require(script.events().empty());
    const std::string& error = script.error();
    Require(error.starts_with("input script line "));
    Require(error.size() <= kLongestError);
    for (const char c : error) Require(c >= 0x20 && c < 0x7f);  // nothing for a terminal to obey
}

void CheckEvent(const InputScriptEvent& event) {
    Require(std::isfinite(event.t) && event.t >= 0.0);
    Require(event.line >= 1);
    switch (event.kind) {
        case InputScriptEvent::Kind::Key:
            Require(event.key != SDLK_UNKNOWN);
            break;
        case InputScriptEvent::Kind::Tilt:
            Require(!event.tilt || (*event.tilt >= -1.0f && *event.tilt <= 1.0f));
            break;
        case InputScriptEvent::Kind::Touch:
            Require(std::isfinite(event.position.x) && std::isfinite(event.position.y));
            Require(event.finger >= 0);
            break;
        case InputScriptEvent::Kind::Press:
        case InputScriptEvent::Kind::Click:
            Require(!event.object.empty());
            break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const engine::InputScript script = engine::InputScript::Parse(text);
    if (!script.ok()) {
        CheckRefusal(script);
        return 0;
    }
    for (const InputScriptEvent& event : script.events()) CheckEvent(event);

    engine::InputScriptPlayer player(script);
    player.SetWidgetHook(
        [](std::string_view, engine::WidgetAction) { return engine::WidgetActionResult::Done; });
    engine::InputState state;
    player.Apply(std::numeric_limits<double>::infinity(), state);
    state.BeginFrame();
    state.BeginFrame();
    Require(player.finished());
    return 0;
}
