#pragma once
// Stretches the world drawn at a lower render scale over the window with a sharp filter:
// inside each source pixel the colour is that pixel's own, and only across the last window
// pixel before its edge does it blend into the next. Edges stay as crisp as the source
// allows (lane lines keep a hard side) and every source pixel covers the same share of the
// window, without the uneven rows of plain nearest-pixel scaling or the blur of plain
// bilinear filtering.

#include <glm/vec2.hpp>

#include "engine/render/GlProgram.h"

namespace engine::render {

class GlUpscalePass {
  public:
    GlUpscalePass() = default;
    ~GlUpscalePass();
    GlUpscalePass(const GlUpscalePass&) = delete;
    GlUpscalePass& operator=(const GlUpscalePass&) = delete;

    bool Init();
    /// Draws the lower-left sourceSize pixels of source (a texture of textureSize) over the
    /// bound framebuffer's windowSize pixels.
    void Draw(unsigned source, glm::ivec2 sourceSize, glm::ivec2 textureSize,
              glm::ivec2 windowSize) const;

  private:
    GlProgram program_;
    unsigned vao_ = 0;
    int sourceSize_ = -1, textureSize_ = -1, windowSize_ = -1;
};

}  // namespace engine::render
