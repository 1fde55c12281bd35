#pragma once
// The renderer of headless runs: makes no graphics calls and needs no display. It plans the
// last frame exactly as the GL renderer would, but only when somebody asks for the plan: a
// headless ride draws nothing, and working out its draw list would cost it a fifth of its
// frame. The scene only changes inside a frame, so a plan made between frames is the plan of
// the frame just rendered. In a test the canvas keeps the frame's commands for whoever reads
// them; the game's own headless runs build none.

#include "engine/core/Systems.h"
#include "engine/render/FramePlan.h"
#include "engine/render/FramePlanner.h"

namespace engine::render {

class NullRenderer final : public RenderSystem {
  public:
    void Render() override;

    /// The plan of the last frame rendered.
    const FramePlan& lastFrame();
    long long framesRendered() const { return frames_; }

  private:
    FramePlanner planner_;
    FramePlan plan_;
    long long frames_ = 0;
    long long plannedFrame_ = 0;  ///< the frame plan_ belongs to
};

}  // namespace engine::render
