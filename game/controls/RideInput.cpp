#include "game/controls/RideInput.h"

#include "engine/input/Input.h"
#include "engine/input/PlatformInput.h"
#include "game/controls/ControlBindings.h"

namespace game::controls {

bool RideInput::Held(RideAction action) {
    const engine::PlatformInput* input = engine::PlatformInput::Current();
    return input && ActiveBindings().Held(action, input->state());
}

bool RideInput::Pressed(RideAction action) {
    const engine::PlatformInput* input = engine::PlatformInput::Current();
    return input && ActiveBindings().Pressed(action, input->state());
}

bool RideInput::Released(RideAction action) {
    const engine::PlatformInput* input = engine::PlatformInput::Current();
    return input && ActiveBindings().Released(action, input->state());
}

bool RideInput::PauseRequested() {
    return Pressed(RideAction::Pause) || engine::Input::steeringDeviceLost();
}

}  // namespace game::controls
