#pragma once
// A weak GPU falls back by itself: when the first seconds of a ride run below 45 frames a
// second at the chosen graphics quality, the quality drops one level for the rest of the
// ride and the next ones ("GraphicsSettings" keeps it), and a line on screen and in the log
// says so once. A player on a software renderer gets a smooth ride without finding the
// settings first. Never below the lowest level; once per ride (one component per game scene).
//
// Frames are counted on the unscaled clock, so a pause does not hide a slow frame rate, and a
// run at a fixed step (headless, --fixed-step) always counts 60 a second and never drops.

#include "engine/core/Component.h"

namespace engine::ui {
class Label;
class Panel;
}  // namespace engine::ui

namespace game {

class QualityFallback : public engine::Component {
  public:
    float warmUp = 1.0f;         ///< seconds at the start left out: shaders and pools settle
    float measureFor = 3.0f;     ///< seconds of frames measured after the warm-up
    float minFrameRate = 45.0f;  ///< frames a second below which the quality drops
    float noticeSeconds = 4.0f;  ///< how long the line stays on screen

    /// The chosen quality is what the ride renders at from its first frame.
    void Awake() override;
    void Update() override;

    /// The line on screen, hidden until a drop; made at creation.
    engine::ui::Panel* notice() const { return notice_; }
    engine::ui::Label* noticeText() const { return noticeText_; }
    /// The measured frame rate, once the measurement is over; 0 before.
    float measuredFrameRate() const { return measuredRate_; }

  private:
    void Judge(float frameRate);

    engine::ui::Panel* notice_ = nullptr;
    engine::ui::Label* noticeText_ = nullptr;
    double elapsed_ = 0.0;   ///< unscaled seconds since the ride began
    double measured_ = 0.0;  ///< unscaled seconds of the frames counted
    int frames_ = 0;
    float measuredRate_ = 0.0f;
    bool judged_ = false;
    double noticeUntil_ = 0.0;
};

}  // namespace game
