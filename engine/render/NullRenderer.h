#pragma once
// The renderer of headless runs: plans every frame exactly as the GL renderer would and
// keeps the plan, but makes no graphics calls and needs no display. The canvas keeps the
// frame's commands for whoever reads them.

#include "engine/core/Systems.h"
#include "engine/render/FramePlan.h"
#include "engine/render/FramePlanner.h"

namespace engine::render {

class NullRenderer final : public RenderSystem {
  public:
    void Render() override;

    /// The plan of the last frame rendered.
    const FramePlan& lastFrame() const { return plan_; }
    long long framesRendered() const { return frames_; }

  private:
    FramePlanner planner_;
    FramePlan plan_;
    long long frames_ = 0;
};

}  // namespace engine::render
