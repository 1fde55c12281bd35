#pragma once
// One variant of the world shader (GlWorldShader.h) with its uniform locations: what a
// frame, a view, a material, a mesh and its lamps hand to it. Every other uniform whose name
// starts with '_' takes the global shader parameter of that name.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/render/FramePlan.h"
#include "engine/render/GlProgram.h"

namespace engine::render {

class GlWorldProgram {
  public:
    /// Builds the variant with the lamps, the sun's shadow map and a texture, each or not;
    /// false on a driver error.
    bool Build(bool lamps, bool sunShadow, bool texture);
    unsigned id() const { return program_.id(); }

    /// The frame's sun, ambient light, fog, shadow map and global parameters; forgets the
    /// material and lamps set in earlier frames.
    void SetFrame(const FramePlan& plan);
    /// The view's matrices; forgets the material set for the last view.
    void SetView(const ViewPlan& view);
    /// Skipped when material is the one set last in this view; its texture is bound when
    /// it has one.
    void SetMaterial(const Material& material);
    void SetModel(const glm::mat4& model) const;
    /// The lights and projectors of the two masks (DrawItem's); skipped when unchanged.
    void SetLamps(const Lighting& lighting, std::uint8_t lights, std::uint8_t projectors);

  private:
    struct GlobalUniform {
        std::string name;
        int location;
        bool isFloat;
        int global;  ///< index into Shader::globals(), -1 until set
    };
    struct LampUniforms {
        int lightCount, projectorCount;
        std::array<int, Lighting::kMaxLights> lightPosition, lightColor, lightDirection, lightShape;
        std::array<int, Lighting::kMaxProjectors> projectorMatrix, projectorShape, projectorColor;
    };
    static constexpr unsigned kNothingBound = ~0u;
    void FindGlobals();
    void BindGlobals();

    GlProgram program_;
    bool lamps_ = false;
    std::vector<GlobalUniform> globals_;
    std::size_t globalsSeen_ = 0;  ///< Shader::globals().size() when last matched
    LampUniforms lampUniforms_{};
    int model_ = -1, normalMatrix_ = -1, view_ = -1, projection_ = -1, color_ = -1, emission_ = -1,
        uvTransform_ = -1, toSun_ = -1, sunColor_ = -1, ambient_ = -1, fogColor_ = -1, fog_ = -1,
        worldToShadow_ = -1;
    const Material* boundMaterial_ = nullptr;
    unsigned boundLamps_ = kNothingBound;  ///< lights | projectors << 8 of the last SetLamps
};

}  // namespace engine::render
