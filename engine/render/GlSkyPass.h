#pragma once
// The sky behind a view: a full-screen gradient from the horizon colour up to the top
// colour, worked out from each pixel's view direction so it stays level as the rider
// leans, with a soft glow around the sun. Below the horizon it is the horizon colour,
// which the fog also fades to.

#include "engine/render/FramePlan.h"
#include "engine/render/GlProgram.h"

namespace engine::render {

class GlSkyPass {
  public:
    GlSkyPass() = default;
    ~GlSkyPass();
    GlSkyPass(const GlSkyPass&) = delete;
    GlSkyPass& operator=(const GlSkyPass&) = delete;

    bool Init();
    /// After the view's opaque meshes: fills only the pixels they left at the far plane.
    void Draw(const FramePlan& plan, const ViewPlan& view);

  private:
    GlProgram program_;
    unsigned vao_ = 0;
    int clipToWorld_ = -1, top_ = -1, horizon_ = -1, toSun_ = -1, sunColor_ = -1;
};

}  // namespace engine::render
