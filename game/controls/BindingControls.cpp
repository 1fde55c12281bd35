#include "game/controls/BindingControls.h"

#include <span>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/GamepadKeys.h"
#include "engine/input/KeyName.h"
#include "engine/input/PlatformInput.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/controls/ControlSettings.h"

namespace game::controls {
namespace {

constexpr std::string_view kPadPrefix = "Gamepad ";

std::string Quoted(SDL_Keycode key) {
    return BindingControls::SlotText(key);
}

}  // namespace

std::string BindingControls::SlotText(SDL_Keycode key) {
    if (key == SDLK_UNKNOWN) return "-";
    std::string name = engine::KeyName(key);
    if (name.starts_with(kPadPrefix)) name.erase(0, kPadPrefix.size());
    return name.empty() ? "?" : name;
}

void BindingControls::Start() {
    Refresh();
}

void BindingControls::OnEnable() {
    Refresh();
}

void BindingControls::OnDisable() {
    CancelCapture();
    if (capturePopup) capturePopup->SetActive(false);
    closePending_ = false;
}

void BindingControls::BeginCapture(RideAction action, size_t slot) {
    capture_ = Capture{action, slot, engine::Time::frameCount(), engine::Time::unscaledTime()};
    closePending_ = false;
    refusal_.clear();
    const std::string label(ActionLabel(action));
    captureTitle->text = ControlBindings::IsPadSlot(slot)
                             ? "Press a pad button or push a stick for " + label
                             : "Press a key for " + label;
    captureHint->text = "Backspace clears the slot, Escape cancels";
    capturePopup->SetActive(true);
    Refresh();
}

void BindingControls::CancelCapture() {
    if (capture_) EndCapture();
}

void BindingControls::Update() {
    if (!capture_ || engine::Time::frameCount() == capture_->frame) return;
    if (engine::Time::unscaledTime() - capture_->startedAt > captureSeconds) {
        EndCapture();
        return;
    }
    const engine::PlatformInput* input = engine::PlatformInput::Current();
    if (!input) return;
    for (const SDL_Keycode key : input->state().keysPressed()) {
        TakeKey(key);
        if (!capture_) return;
    }
}

void BindingControls::TakeKey(SDL_Keycode key) {
    const RideAction action = capture_->action;
    const size_t slot = capture_->slot;
    if (key == SDLK_ESCAPE) {
        EndCapture();
        return;
    }
    if (key == SDLK_BACKSPACE || key == SDLK_DELETE) {
        ActiveBindings().Clear(action, slot);
        StoreBinding(action, slot);
        EndCapture();
        return;
    }
    switch (ActiveBindings().Bind(action, slot, key)) {
        case ControlBindings::BindResult::Bound:
            StoreBinding(action, slot);
            EndCapture();
            break;
        case ControlBindings::BindResult::AlreadyBound:
            refusal_ =
                Quoted(key) + " is already one of " + std::string(ActionLabel(action)) + "'s";
            EndCapture();
            break;
        case ControlBindings::BindResult::WrongKind:
            // A keyboard key while a pad slot waits, or the other way: not meant for it.
            break;
    }
}

void BindingControls::EndCapture() {
    capture_.reset();
    closePending_ = true;
    Refresh();
}

void BindingControls::LateUpdate() {
    if (!closePending_) return;
    closePending_ = false;
    capturePopup->SetActive(false);
}

void BindingControls::ResetToDefaults() {
    CancelCapture();
    ActiveBindings() = ControlBindings::Defaults();
    StoreAllBindings();
    refusal_.clear();
    Refresh();
}

void BindingControls::Refresh() {
    const ControlBindings& bindings = ActiveBindings();
    std::string shared;
    for (const RideAction action : kRideActions) {
        for (size_t slot = 0; slot < kSlots; ++slot) {
            SlotWidgets& widgets = slots[static_cast<size_t>(action)][slot];
            if (!widgets.back) continue;
            const SDL_Keycode key = bindings.Get(action, slot);
            widgets.label->text = SlotText(key);
            const std::optional<RideAction> other = bindings.ConflictOf(action, slot);
            const bool capturingHere =
                capture_ && capture_->action == action && capture_->slot == slot;
            widgets.back->color = capturingHere ? captureColor : other ? conflictColor : slotColor;
            // Each shared key is named once, at the first of its two actions.
            if (other && static_cast<size_t>(*other) > static_cast<size_t>(action)) {
                shared += (shared.empty() ? "" : ", ") + SlotText(key) + " does " +
                          std::string(ActionLabel(action)) + " and " +
                          std::string(ActionLabel(*other));
            }
        }
    }
    if (!message) return;
    if (!refusal_.empty()) {
        message->text = refusal_;
        message->color = warningColor;
    } else if (!shared.empty()) {
        message->text = "Shared: " + shared;
        message->color = warningColor;
    } else {
        message->text = "Click a slot, then press the key or pad button for it";
        message->color = messageColor;
    }
}

}  // namespace game::controls
