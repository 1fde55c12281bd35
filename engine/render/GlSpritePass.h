#pragma once
// Soft round sprites facing the viewer: the particles of every system in a view (depth
// tested against the world, bent and fogged like it), and the lens flares' glows over
// the finished picture. Vertices are built on the CPU into buffers kept across frames.
// A flare shows only where the world does not hide its position: after the main view is
// drawn, a one-pixel probe per flare is depth tested in an occlusion query, whose answer
// (read a frame or so later, without waiting) fades the glow in or out.

#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/FramePlan.h"
#include "engine/render/GlProgram.h"
#include "engine/render/GlQuadBatch.h"

namespace engine::render {

class LensFlare;

class GlSpritePass {
  public:
    GlSpritePass() = default;
    ~GlSpritePass();
    GlSpritePass(const GlSpritePass&) = delete;
    GlSpritePass& operator=(const GlSpritePass&) = delete;

    bool Init();
    void DrawParticles(const FramePlan& plan, const ViewPlan& view);
    /// Tests whether the world hides each flare; call with view's depth buffer bound,
    /// right after drawing it.
    void ProbeFlares(const FramePlan& plan, const ViewPlan& view);
    /// The glows of the lens flares seen by view, over everything drawn so far.
    void DrawFlares(const FramePlan& plan, const ViewPlan& view);

  private:
    struct FlareProbe {
        const LensFlare* flare;
        unsigned query;
        bool pending;      ///< a query is under way
        float target;      ///< 1 seen, 0 hidden, by the last answer
        float visibility;  ///< fades towards target
        bool seen;         ///< in this frame's plan
    };
    FlareProbe& ProbeOf(const LensFlare* flare);
    /// center and halfSize are in the space uProjection takes (view space or clip space).
    void AddSprite(glm::vec3 center, glm::vec2 halfSize, glm::vec4 color);
    void Flush(const glm::mat4& projection, const Bend& bend, glm::vec3 fogColor,
               glm::vec2 fogRange);

    GlProgram program_;
    GlQuadBatch sprites_;
    std::vector<FlareProbe> probes_;
    int projection_ = -1, qOffset_ = -1, dist_ = -1, fogColor_ = -1, fogRange_ = -1;
};

}  // namespace engine::render
