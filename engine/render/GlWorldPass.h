#pragma once
// Draws a view's meshes with the one lit world shader: vertex colours times "_Color",
// the sun (and its shadow map at the top quality level), ambient light, a few point and spot lights
// and the headlight projectors,
// "_EmissionColor" on top, fog into the sky's horizon colour, and the road's bend
// ("_QOffset", "_Dist") applied in view space. Every other uniform whose name starts with
// '_' takes the global shader parameter of that name.

#include <array>
#include <string>
#include <vector>

#include "engine/render/FramePlan.h"
#include "engine/render/GlProgram.h"

namespace engine::render {

class GlWorldPass {
  public:
    GlWorldPass() = default;
    ~GlWorldPass();
    GlWorldPass(const GlWorldPass&) = delete;
    GlWorldPass& operator=(const GlWorldPass&) = delete;

    bool Init();
    /// Uploads the frame's lights, fog, sun shadow and global parameters; once per frame.
    void BeginFrame(const FramePlan& plan, unsigned shadowMap);
    void Draw(const FramePlan& plan, const ViewPlan& view);
    unsigned programId() const { return program_.id(); }

  private:
    struct GlobalUniform {
        std::string name;
        int location;
        bool isFloat;
        int global;  ///< index into Shader::globals(), -1 until set
    };
    /// Locations of the uniforms set once per frame.
    struct FrameUniforms {
        int toSun, sunColor, ambient, lightCount, projectorCount, fogColor, fogRange, shadowOn,
            worldToShadow;
        std::array<int, Lighting::kMaxLights> lightPosition, lightColor, lightDirection, lightShape;
        std::array<int, Lighting::kMaxProjectors> projectorMatrix, projectorShape, projectorColor;
    };
    void BindGlobals();

    GlProgram program_;
    std::vector<GlobalUniform> globals_;
    size_t globalsSeen_ = 0;  ///< Shader::globals().size() when last matched
    FrameUniforms frame_{};
    unsigned whiteTexture_ = 0;
    int model_ = -1, normalMatrix_ = -1, view_ = -1, projection_ = -1, color_ = -1, emission_ = -1,
        uvTransform_ = -1;
};

}  // namespace engine::render
