#include "engine/render/FramePlanner.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Projector.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine::render {
namespace {

/// The six planes of a view frustum, normals inward, from a GL clip matrix.
struct Frustum {
    std::array<glm::vec4, 6> planes;

    explicit Frustum(const glm::mat4& clip) {
        const glm::mat4 m = glm::transpose(clip);
        planes = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
        for (glm::vec4& p : planes) p /= glm::length(glm::vec3(p));
    }
    bool Touches(glm::vec3 center, float radius) const {
        for (const glm::vec4& p : planes) {
            if (glm::dot(glm::vec3(p), center) + p.w < -radius) return false;
        }
        return true;
    }
};

float MaxScale(const glm::mat4& m) {
    return std::max(
        {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))});
}

}  // namespace

void FramePlanner::Plan(FramePlan& plan, glm::ivec2 windowSize) {
    const RenderSettings& settings = RenderSettings::Current();
    const float drawDistance = QualitySettings::profile().drawDistanceScale;

    plan.bend.qOffset = Shader::GetGlobalVector("_QOffset");
    plan.bend.dist = Shader::GetGlobalFloat("_Dist");
    plan.atmosphere.skyTop = settings.skyTopColor;
    plan.atmosphere.skyHorizon = settings.skyHorizonColor;
    plan.atmosphere.fogColor = settings.fogColor;
    plan.atmosphere.fogStart = settings.fog ? settings.fogStartDistance * drawDistance : 0.0f;
    plan.atmosphere.fogEnd = settings.fog ? settings.fogEndDistance * drawDistance : 0.0f;
    const bool fogHidesTheFar = settings.fog && settings.fogColor == settings.skyHorizonColor &&
                                plan.atmosphere.fogEnd > plan.atmosphere.fogStart;
    plan.atmosphere.cullDistance =
        fogHidesTheFar ? plan.atmosphere.fogEnd : std::numeric_limits<float>::infinity();

    RenderRegistry& registry = RenderRegistry::Current();
    const Camera* main = Camera::main();
    PlanLighting(plan.lighting, main ? main->transform().position() : glm::vec3(0.0f));
    plan.lighting.ambient = settings.ambientLight;

    // By depth, equal depths in the order they were enabled. An insertion sort: there are
    // a few cameras, and std::stable_sort would allocate a buffer every frame.
    cameras_.assign(registry.cameras.begin(), registry.cameras.end());
    for (size_t i = 1; i < cameras_.size(); ++i) {
        for (size_t j = i; j > 0 && cameras_[j]->depth < cameras_[j - 1]->depth; --j)
            std::swap(cameras_[j], cameras_[j - 1]);
    }
    plan.views.clear();
    plan.draws.clear();
    for (const Camera* camera : cameras_) PlanView(plan, *camera, windowSize);

    PlanShadow(plan, main);

    plan.particleSystems.clear();
    for (const ParticleSystem* system : registry.particleSystems) {
        if (system->particleCount() > 0) plan.particleSystems.push_back(system);
    }
    plan.lensFlares.assign(registry.lensFlares.begin(), registry.lensFlares.end());
}

void FramePlanner::PlanLighting(Lighting& lighting, glm::vec3 viewer) {
    const RenderRegistry& registry = RenderRegistry::Current();
    lighting.sunColor = glm::vec3(0.0f);
    lighting.lightCount = 0;
    float sunStrength = -1.0f;
    // Nearest lights first; the shader takes a few, the rest of the road goes without.
    std::array<float, Lighting::kMaxLights> lightDistance{};
    for (const Light* light : registry.lights) {
        const Transform& t = light->transform();
        const glm::vec3 color = light->color * light->intensity;
        if (light->type == LightType::Directional) {
            if (light->intensity > sunStrength) {
                sunStrength = light->intensity;
                lighting.toSun = -t.forward();
                lighting.sunColor = color;
            }
            continue;
        }
        PointLightData data;
        data.position = t.position();
        data.color = color;
        data.range = std::max(light->range, 0.01f);
        data.direction = t.forward();
        if (light->type == LightType::Spot) {
            const float half = light->spotAngle * 0.5f * math::kDegToRad;
            data.cosOuter = std::cos(half);
            data.cosInner = std::cos(half * 0.8f);
        } else {
            data.cosOuter = -2.0f;
            data.cosInner = -1.0f;
        }
        const float distance = glm::distance(data.position, viewer) - data.range;
        int slot = lighting.lightCount;
        if (slot == Lighting::kMaxLights) {
            if (distance >= lightDistance[Lighting::kMaxLights - 1]) continue;
            --slot;
        } else {
            ++lighting.lightCount;
        }
        while (slot > 0 && lightDistance[static_cast<size_t>(slot - 1)] > distance) {
            lighting.lights[static_cast<size_t>(slot)] =
                lighting.lights[static_cast<size_t>(slot - 1)];
            lightDistance[static_cast<size_t>(slot)] = lightDistance[static_cast<size_t>(slot - 1)];
            --slot;
        }
        lighting.lights[static_cast<size_t>(slot)] = data;
        lightDistance[static_cast<size_t>(slot)] = distance;
    }

    lighting.projectorCount = 0;
    for (const Projector* projector : registry.projectors) {
        if (lighting.projectorCount == Lighting::kMaxProjectors) break;
        const Transform& t = projector->transform();
        ProjectorData& data = lighting.projectors[static_cast<size_t>(lighting.projectorCount++)];
        glm::mat4 translation(1.0f);
        translation[3] = glm::vec4(-t.position(), 1.0f);
        data.worldToProjector = glm::mat4_cast(glm::conjugate(t.rotation())) * translation;
        const float tanY = std::tan(projector->fieldOfView * 0.5f * math::kDegToRad);
        data.tanHalf = glm::vec2(tanY * projector->aspectRatio, tanY);
        data.nearClip = projector->nearClipPlane;
        data.farClip = std::max(projector->farClipPlane, projector->nearClipPlane + 0.01f);
        data.color = projector->color * projector->intensity;
        data.position = t.position();
    }
}

DrawLights FramePlanner::LightsReaching(const Lighting& lighting, glm::vec3 center, float radius) {
    DrawLights reach;
    for (int i = 0; i < lighting.lightCount; ++i) {
        const PointLightData& light = lighting.lights[static_cast<size_t>(i)];
        if (glm::distance(light.position, center) < light.range + radius)
            reach.lights |= static_cast<std::uint8_t>(1u << i);
    }
    for (int i = 0; i < lighting.projectorCount; ++i) {
        const ProjectorData& projector = lighting.projectors[static_cast<size_t>(i)];
        if (glm::distance(projector.position, center) < projector.farClip + radius)
            reach.projectors |= static_cast<std::uint8_t>(1u << i);
    }
    return reach;
}

void FramePlanner::PlanShadow(FramePlan& plan, const Camera* main) {
    SunShadow& shadow = plan.shadow;
    shadow.enabled = false;
    shadow.casterView = -1;
    if (!QualitySettings::profile().shadows || !main || plan.lighting.sunColor == glm::vec3(0.0f))
        return;
    for (size_t i = 0; i < plan.views.size(); ++i) {
        if (plan.views[i].camera == main) shadow.casterView = static_cast<int>(i);
    }
    if (shadow.casterView < 0) return;
    shadow.enabled = true;
    // The map is centred ahead of the camera on the ground plane, where the road and the
    // traffic close by are.
    const Transform& eye = main->transform();
    glm::vec3 ahead = eye.forward();
    ahead.y = 0.0f;
    const float aheadLength = glm::length(ahead);
    ahead = aheadLength > 1e-4f ? ahead / aheadLength : glm::vec3(0, 0, 1);
    const glm::vec3 centre = eye.position() + ahead * (SunShadow::kReach * 0.6f);
    const glm::vec3 toSun = plan.lighting.toSun;
    const glm::quat rotation = math::LookRotation(
        -toSun, std::abs(toSun.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0));
    glm::mat4 view = glm::mat4_cast(glm::conjugate(rotation));
    // Moving the map in whole texels keeps shadow edges from crawling as the rider moves.
    const float texel = 2.0f * SunShadow::kReach / static_cast<float>(SunShadow::kMapSize);
    glm::vec3 centreInLight = glm::vec3(view * glm::vec4(centre, 1.0f));
    centreInLight = glm::floor(centreInLight / texel) * texel;
    view[3] = glm::vec4(-centreInLight, 1.0f);
    const float depth = 200.0f;
    const glm::mat4 projection =
        glm::orthoLH_NO(-SunShadow::kReach, SunShadow::kReach, -SunShadow::kReach,
                        SunShadow::kReach, -depth, depth);
    shadow.worldToShadow = projection * view;
}

void FramePlanner::PlanView(FramePlan& plan, const Camera& camera, glm::ivec2 windowSize) {
    ViewPlan view;
    view.camera = &camera;
    view.target = camera.targetTexture.get();
    view.size = view.target ? glm::ivec2(view.target->width(), view.target->height()) : windowSize;
    view.view = camera.ViewMatrix();
    view.projection = camera.ProjectionMatrix();
    // GL stores a framebuffer bottom row first, textures here are top row first: a camera
    // drawing into a texture draws upside down so the texture reads the right way up.
    if (view.target)
        view.projection = glm::scale(glm::mat4(1.0f), {1.0f, -1.0f, 1.0f}) * view.projection;
    view.firstDraw = static_cast<std::uint32_t>(plan.draws.size());

    const Frustum frustum(view.projection * view.view);
    const Bend& bend = plan.bend;
    const float bendReach = glm::length(glm::vec3(bend.qOffset));
    for (const MeshRenderer* renderer : RenderRegistry::Current().meshRenderers) {
        const Mesh* mesh = renderer->mesh.get();
        if (!mesh || mesh->indices.empty()) continue;
        if ((camera.cullingMask & (1u << renderer->gameObject().layer)) == 0) continue;
        const glm::mat4& model = renderer->transform().localToWorldMatrix();
        const glm::vec3 center = glm::vec3(model * glm::vec4(mesh->boundsCenter(), 1.0f));
        const float radius = mesh->boundsRadius() * MaxScale(model);
        const float depth = (view.view * glm::vec4(center, 1.0f)).z;
        // The bend moves far vertices sideways; widen the sphere by how far it can move them.
        float bentRadius = radius;
        if (bend.dist > 0.0f) {
            const float k = (std::abs(depth) + radius) / bend.dist;
            bentRadius += bendReach * k * k;
        }
        // Wholly beyond the fog's end, even bent towards the camera: only fog would show.
        if (depth - bentRadius > plan.atmosphere.cullDistance) continue;
        if (!frustum.Touches(center, bentRadius)) continue;
        const DrawLights reach = LightsReaching(plan.lighting, center, radius);
        const auto& materials = renderer->sharedMaterials();
        const int slots = std::min(mesh->subMeshCount(), static_cast<int>(materials.size()));
        for (int i = 0; i < slots; ++i) {
            const Material* material = materials[static_cast<size_t>(i)].get();
            if (material)
                plan.draws.push_back(
                    {renderer, mesh, material, i, model, depth, reach.lights, reach.projectors});
        }
    }
    auto begin = plan.draws.begin() + view.firstDraw;
    auto transparentBegin = std::partition(
        begin, plan.draws.end(), [](const DrawItem& d) { return !d.material->transparent; });
    std::sort(begin, transparentBegin,
              [](const DrawItem& a, const DrawItem& b) { return a.viewDepth < b.viewDepth; });
    std::sort(transparentBegin, plan.draws.end(),
              [](const DrawItem& a, const DrawItem& b) { return a.viewDepth > b.viewDepth; });
    view.opaqueCount = static_cast<std::uint32_t>(transparentBegin - begin);
    view.transparentCount = static_cast<std::uint32_t>(plan.draws.end() - transparentBegin);
    plan.views.push_back(view);
}

}  // namespace engine::render
