#pragma once
// A change played over time between a start state (factor 0) and an end state (factor 1),
// forward or backward, on the widget of its object. Menus run while the game is paused:
// those tweens set ignoreTimeScale and run on real time.

#include <functional>

#include "engine/core/Component.h"

namespace engine::ui {

class Widget;

enum class Ease { Linear, EaseIn, EaseOut, EaseInOut };

/// The eased factor of t (clamped to 0..1); 0 and 1 stay put.
float Evaluate(Ease ease, float t);

class Tween : public Component {
  public:
    float duration = 0.3f;  ///< seconds from one end to the other
    Ease ease = Ease::Linear;
    bool ignoreTimeScale = false;
    std::function<void()> onFinished;  ///< each time a play reaches its end

    /// Plays towards the end from where it is; already there, it finishes at the next
    /// update. To replay from the start, Sample(0) first.
    void PlayForward() { Play(true); }
    /// Plays back towards the start, likewise.
    void PlayBackward() { Play(false); }
    void Play(bool forward);
    /// Jumps to a factor (0 start, 1 end) and stops.
    void Sample(float factor);

    float factor() const { return factor_; }
    bool playing() const { return playing_; }
    /// The direction of the last play.
    bool forward() const { return forward_; }

    void Update() override;

  protected:
    /// Sets the widget to the state at an eased factor.
    virtual void Apply(Widget& widget, float easedFactor) = 0;
    /// Called once when a play starts, before the first Apply.
    virtual void OnPlay(Widget&) {}

  private:
    void ApplyNow();

    Widget* widget_ = nullptr;
    float factor_ = 0.0f;
    bool playing_ = false;
    bool forward_ = false;
};

}  // namespace engine::ui
