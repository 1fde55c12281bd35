#pragma once
// The sun's shadow map at the top quality level: the opaque meshes the main camera draws,
// seen from the sun into a depth texture, which the world shader then compares against.
// The texture is made full size only once shadows are first drawn; before that it is a
// single texel, so the world shader always has a depth texture to refer to.

#include "engine/render/FramePlan.h"
#include "engine/render/GlProgram.h"

namespace engine::render {

class GlShadowPass {
  public:
    GlShadowPass() = default;
    ~GlShadowPass();
    GlShadowPass(const GlShadowPass&) = delete;
    GlShadowPass& operator=(const GlShadowPass&) = delete;

    bool Init();
    /// Draws the map when the plan asks for shadows; leaves the framebuffer unbound.
    void Draw(const FramePlan& plan);
    unsigned depthTexture() const { return depth_; }

  private:
    void Allocate(int size);

    GlProgram program_;
    unsigned depth_ = 0, framebuffer_ = 0;
    int size_ = 0;
    int model_ = -1, worldToShadow_ = -1;
};

}  // namespace engine::render
