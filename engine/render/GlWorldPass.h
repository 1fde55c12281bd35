#pragma once
// Draws a view's meshes with the lit world shader: vertex colours times "_Color", the sun
// (and its shadow map at the top quality level), ambient light, the point and spot lights
// and headlight projectors that reach each mesh, "_EmissionColor" on top, fog into the
// sky's horizon colour, and the road's bend ("_QOffset", "_Dist") applied in view space.
// A mesh no lamp reaches is drawn with the shader variant that has no lamps at all
// (GlWorldShader.h); the sun's shadow map is in the variants only while the frame has one.

#include <array>
#include <cstdint>

#include "engine/render/FramePlan.h"
#include "engine/render/GlWorldProgram.h"

namespace engine::render {

class GlWorldPass {
  public:
    GlWorldPass() = default;
    ~GlWorldPass();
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
    unsigned programId() const { return Variant(false).id(); }

  private:
    /// Index into variants_: bit 0 the lamps, bit 1 the sun's shadow map.
    GlWorldProgram& Variant(bool lamps) { return variants_[(lamps ? 1 : 0) | (shadow_ ? 2 : 0)]; }
    const GlWorldProgram& Variant(bool lamps) const {
        return variants_[(lamps ? 1 : 0) | (shadow_ ? 2 : 0)];
    }
    void DrawRange(const FramePlan& plan, const ViewPlan& view, std::uint32_t first,
                   std::uint32_t count);

    std::array<GlWorldProgram, 4> variants_;
    bool shadow_ = false;  ///< this frame has a sun shadow map
    unsigned whiteTexture_ = 0;
};

}  // namespace engine::render
