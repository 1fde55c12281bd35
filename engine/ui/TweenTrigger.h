#pragma once
// Plays the tweens of an object when something happens to this one: a click on its
// widget, a press (forward while held, back when let go) or the object showing.

#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class TweenTrigger : public Component, public PointerHandler {
  public:
    enum class Trigger { OnClick, OnPress, OnEnable };
    enum class Direction { Forward, Backward, Toggle };

    Trigger trigger = Trigger::OnClick;
    /// Toggle turns a playing tween around and sends a stopped one to its other end.
    /// OnPress plays forward while held and back when let go, or the reverse with Backward.
    Direction direction = Direction::Forward;
    GameObject* target = nullptr;  ///< whose tweens play; none: this object's

    void OnEnable() override;
    void OnClick() override;
    void OnPress(bool pressed) override;

  private:
    void PlayTweens(Direction way);
};

}  // namespace engine::ui
