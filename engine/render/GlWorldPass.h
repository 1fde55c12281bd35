#pragma once
// Draws a view's meshes with the lit world shader: vertex colours times "_Color", the sun
// (and its shadow map at the top quality level), ambient light, the point and spot lights
// and headlight projectors that reach each mesh, "_EmissionColor" on top, fog into the
// sky's horizon colour, and the road's bend ("_QOffset", "_Dist") applied in view space.
// Each mesh is drawn with the shader variant (GlWorldShader.h) that has only what it needs:
// lamp code only when a lamp reaches it, texturing only when its material has a texture, the
// sun's shadow map only while the frame has one.

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/render/FramePlan.h"
#include "engine/render/GlWorldProgram.h"

namespace engine::render {

class GlWorldPass {
  public:
    GlWorldPass() = default;
    GlWorldPass(const GlWorldPass&) = delete;
    GlWorldPass& operator=(const GlWorldPass&) = delete;

    bool Init();
    /// Uploads the frame's sun, fog, shadow map and global parameters; once per frame.
    void BeginFrame(const FramePlan& plan, unsigned shadowMap);
    /// The view's opaque meshes, nearest first.
    void DrawOpaque(const FramePlan& plan, const ViewPlan& view);
    /// The view's glass, farthest first, blended over what is drawn and writing no depth.
    void DrawTransparent(const FramePlan& plan, const ViewPlan& view);
    /// The program this frame draws meshes without lamps with, for reading back what it was
    /// given.
    unsigned programId() const { return variants_[Index(false, false)].id(); }

  private:
    /// Into variants_: bit 0 the lamps, bit 1 the sun's shadow map, bit 2 a texture.
    size_t Index(bool lamps, bool texture) const {
        return (lamps ? 1u : 0u) | (shadow_ ? 2u : 0u) | (texture ? 4u : 0u);
    }
    void DrawRange(const FramePlan& plan, const ViewPlan& view, std::uint32_t first,
                   std::uint32_t count);

    std::array<GlWorldProgram, 8> variants_;
    bool shadow_ = false;  ///< this frame has a sun shadow map
};

}  // namespace engine::render
