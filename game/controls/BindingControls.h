#pragma once
// The bindings table of the Controls page: one row per ride action, two keyboard slots and two
// gamepad slots each. Clicking a slot starts a "press a key" capture: the next key (for a pad
// slot, the next pad button or stick or trigger pushed past half way) is bound there and
// stored at once; Backspace or Delete clears the slot, Escape, a click beside the popup or a
// few seconds without input cancel. A key that the action has already is refused; one shared
// with another action is bound and both slots show red until the player mends it. Reset puts
// every default back.

#include <array>
#include <optional>
#include <string>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "game/controls/ControlBindings.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

namespace game::controls {

class BindingControls : public engine::Component {
  public:
    struct SlotWidgets {
        engine::ui::Sprite* back = nullptr;
        engine::ui::Label* label = nullptr;
    };

    // Widgets, set by the page's builder.
    std::array<std::array<SlotWidgets, kSlots>, kRideActionCount> slots{};
    engine::GameObject* capturePopup = nullptr;  ///< with its own FocusScope; shown while capturing
    engine::ui::Label* captureTitle = nullptr;
    engine::ui::Label* captureHint = nullptr;
    engine::ui::Label* message = nullptr;  ///< the shared keys, or why a key was refused

    float captureSeconds = 6.0f;  ///< a capture without input ends after this long
    glm::vec4 slotColor{0.2f, 0.23f, 0.3f, 1.0f};
    glm::vec4 conflictColor{0.8f, 0.16f, 0.16f, 1.0f};
    glm::vec4 captureColor{0.95f, 0.68f, 0.18f, 1.0f};
    glm::vec4 messageColor{0.75f, 0.78f, 0.84f, 1.0f};
    glm::vec4 warningColor{1.0f, 0.42f, 0.38f, 1.0f};

    void Start() override;
    void OnEnable() override;
    void Update() override;
    /// A capture that ended this frame closes its popup only now, after the frame's keyboard
    /// navigation: the key it took must not also press the slot that is focused below.
    void LateUpdate() override;
    void OnDisable() override;

    void BeginCapture(RideAction action, size_t slot);
    void CancelCapture();
    bool capturing() const { return capture_.has_value(); }
    /// Capturing, or a capture ended this frame: its key is spoken for.
    bool busy() const { return capture_.has_value() || closePending_; }
    void ResetToDefaults();
    /// Shows every slot's key and colour and the message.
    void Refresh();

    /// A slot's key as the table shows it: "Up", "A", "RightTrigger" (the column says it is a
    /// pad's), "-" for an empty slot.
    static std::string SlotText(SDL_Keycode key);

  private:
    struct Capture {
        RideAction action;
        size_t slot;
        long long frame;  ///< keys of the frame it began in belong to the click that began it
        float startedAt;  ///< unscaled seconds
    };
    void TakeKey(SDL_Keycode key);
    void EndCapture();

    std::optional<Capture> capture_;
    bool closePending_ = false;
    std::string refusal_;  ///< shown until the next change
};

}  // namespace game::controls
