#pragma once
// A view of the world from its object's transform, looking along +z. The renderer draws
// every enabled camera each frame in order of depth (lowest first); a camera with a
// target texture draws into it (a mirror) instead of the window.
// Projection converts the engine's left-handed view space (+z ahead) to GL clip space.

#include <cstdint>
#include <memory>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace engine::render {

class Texture;

enum class CameraClear {
    Sky,         ///< the sky gradient of RenderSettings
    SolidColor,  ///< backgroundColor
    DepthOnly,   ///< keep the colour of cameras drawn before (an overlay such as the cockpit)
};

class Camera : public Component {
  public:
    float fieldOfView = 60.0f;     ///< vertical, degrees
    float nearClipPlane = 0.3f;    ///< metres
    float farClipPlane = 1000.0f;  ///< metres, before the quality level's draw distance
    float depth = 0.0f;            ///< drawing order: lower first
    CameraClear clearFlags = CameraClear::Sky;
    glm::vec4 backgroundColor{0.2f, 0.25f, 0.3f, 1.0f};
    std::uint32_t cullingMask = 0xffffffffu;  ///< bit per object layer drawn
    std::shared_ptr<Texture> targetTexture;   ///< nullptr: the window

    /// The enabled camera tagged "MainCamera", else the first enabled camera drawing to
    /// the window; nullptr when there is none.
    static Camera* main();

    /// Width over height of what the camera draws into.
    float aspect() const;
    /// World to the camera's left-handed view space (+x right, +y up, +z ahead).
    glm::mat4 ViewMatrix() const;
    /// View space to GL clip space, with the quality level's draw distance.
    glm::mat4 ProjectionMatrix() const;
    float effectiveFarClipPlane() const;
    /// A world point to the viewport: x, y in 0..1 from the bottom left, z the distance
    /// ahead of the camera in metres (negative: behind it).
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine::render
