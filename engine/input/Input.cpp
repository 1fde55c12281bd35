#include "engine/input/Input.h"

#include "engine/input/KeyName.h"
#include "engine/input/PlatformInput.h"

namespace engine {
namespace {
// Without a platform input nothing is held or touched.
const InputState& State() {
    static const InputState kNothing;
    const PlatformInput* input = PlatformInput::Current();
    return input ? input->state() : kNothing;
}
}  // namespace

bool Input::GetKey(std::string_view name) {
    return State().GetKey(KeyFromName(name));
}

bool Input::GetKeyDown(std::string_view name) {
    return State().GetKeyDown(KeyFromName(name));
}

bool Input::GetKeyUp(std::string_view name) {
    return State().GetKeyUp(KeyFromName(name));
}

bool Input::anyKeyDown() {
    return State().anyKeyDown();
}

int Input::touchCount() {
    return static_cast<int>(State().touches().size());
}

Touch Input::GetTouch(int index) {
    return State().touches().at(static_cast<size_t>(index));
}

glm::vec2 Input::mousePosition() {
    return State().mousePosition();
}

bool Input::mousePresent() {
    return State().mousePresent();
}

bool Input::GetMouseButton(int button) {
    return State().GetMouseButton(button);
}

bool Input::GetMouseButtonDown(int button) {
    return State().GetMouseButtonDown(button);
}

bool Input::GetMouseButtonUp(int button) {
    return State().GetMouseButtonUp(button);
}

glm::vec3 Input::acceleration() {
    const PlatformInput* input = PlatformInput::Current();
    return input ? input->acceleration() : glm::vec3(0.0f, 0.0f, -1.0f);
}

bool Input::steeringDeviceLost() {
    const PlatformInput* input = PlatformInput::Current();
    return input && input->steeringDeviceLost();
}

bool Input::Rumble(float lowFrequency, float highFrequency, float seconds) {
    PlatformInput* input = PlatformInput::Current();
    return input && input->Rumble(lowFrequency, highFrequency, seconds);
}

void Input::HandleEvent(const SDL_Event& event) {
    if (PlatformInput* input = PlatformInput::Current()) input->HandleEvent(event);
}

}  // namespace engine
