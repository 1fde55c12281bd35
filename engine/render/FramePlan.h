#pragma once
// What one frame draws, worked out from the registered components without any graphics
// calls: the cameras in depth order with their matrices, each camera's visible sub-meshes
// (opaque near to far, then transparent far to near), the lights and the fog. The GL
// renderer executes it; the null renderer keeps it, so headless runs and tests see the
// same decisions a window would show.

#include <array>
#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine::render {

class Camera;
class LensFlare;
class Material;
class Mesh;
class MeshRenderer;
class ParticleSystem;
class Texture;

struct DrawItem {
    const MeshRenderer* renderer;
    const Mesh* mesh;
    const Material* material;
    int subMesh;
    glm::mat4 model;
    float viewDepth;          ///< metres ahead of the camera, for sorting
    std::uint8_t lights;      ///< bit i: Lighting::lights[i] reaches the mesh
    std::uint8_t projectors;  ///< bit i: Lighting::projectors[i] reaches the mesh
};

struct ViewPlan {
    const Camera* camera;
    Texture* target;       ///< nullptr: the window
    glm::ivec2 size;       ///< pixels drawn into
    glm::mat4 view;        ///< world to left-handed view space
    glm::mat4 projection;  ///< into a target texture: upside down (see FramePlanner)
    std::uint32_t firstDraw, opaqueCount, transparentCount;  ///< range in FramePlan::draws
};

struct PointLightData {
    glm::vec3 position;
    glm::vec3 color;  ///< times intensity
    float range;
    glm::vec3 direction;       ///< spot: where it shines; point: unused
    float cosOuter, cosInner;  ///< spot cone; a point light has cosOuter -2
};

struct ProjectorData {
    glm::vec3 position;
    glm::mat4 worldToProjector;  ///< into the projector's left-handed space, +z ahead
    glm::vec2 tanHalf;           ///< half-width and half-height slopes of the beam
    float nearClip, farClip;
    glm::vec3 color;  ///< times intensity
};

struct Lighting {
    static constexpr int kMaxLights = 4;
    static constexpr int kMaxProjectors = 2;
    glm::vec3 toSun{0.0f, 1.0f, 0.0f};  ///< unit vector towards the sun
    glm::vec3 sunColor{0.0f};           ///< times intensity; black without a sun
    glm::vec3 ambient{0.0f};
    std::array<PointLightData, kMaxLights> lights{};
    int lightCount = 0;
    std::array<ProjectorData, kMaxProjectors> projectors{};
    int projectorCount = 0;
};

struct Atmosphere {
    glm::vec3 skyTop, skyHorizon;
    glm::vec3 fogColor;
    float fogStart, fogEnd;  ///< metres, after the quality level's draw distance; 0, 0: no fog
    /// Metres beyond which a mesh is not drawn: the fog's end when the fog fades into the
    /// horizon's colour (what lies behind it is then fog-coloured too), else unlimited.
    float cullDistance;
};

/// The sun's shadow map: an orthographic view along the sun around the main camera.
struct SunShadow {
    static constexpr int kMapSize = 1024;   ///< texels across
    static constexpr float kReach = 70.0f;  ///< metres from the centre the map covers
    bool enabled = false;
    glm::mat4 worldToShadow{1.0f};  ///< world to the map's clip space (-1..1 each way)
    int casterView = -1;            ///< index of the view whose opaque draws cast
};

/// The road's bend: offset = qOffset * (view depth / dist)^2, in view space. Apply is the CPU's
/// side of RoadBend (RoadBendGlsl.h), for what is placed on the CPU: lens flares, culling.
struct Bend {
    glm::vec4 qOffset{0.0f};
    float dist = 0.0f;  ///< <= 0: no bend

    glm::vec3 Apply(glm::vec3 viewPosition) const;
};

struct FramePlan {
    std::vector<ViewPlan> views;  ///< depth order
    std::vector<DrawItem> draws;
    std::vector<const ParticleSystem*> particleSystems;
    std::vector<const LensFlare*> lensFlares;
    Lighting lighting;
    Atmosphere atmosphere;
    SunShadow shadow;
    Bend bend;
};

}  // namespace engine::render
