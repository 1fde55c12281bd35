#include "engine/render/Camera.h"

#include <algorithm>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"

namespace engine::render {

Camera* Camera::main() {
    const auto& cameras = RenderRegistry::Current().cameras;
    for (Camera* camera : cameras) {
        if (camera->gameObject().CompareTag("MainCamera")) return camera;
    }
    for (Camera* camera : cameras) {
        if (!camera->targetTexture) return camera;
    }
    return nullptr;
}

float Camera::aspect() const {
    if (targetTexture)
        return static_cast<float>(targetTexture->width()) /
               static_cast<float>(targetTexture->height());
    return static_cast<float>(Screen::width()) / static_cast<float>(std::max(Screen::height(), 1));
}

glm::mat4 Camera::ViewMatrix() const {
    // The inverse of the camera's pose without its scale, so a scaled parent does not
    // squash the picture.
    const Transform& t = transform();
    const glm::mat4 rotation = glm::mat4_cast(glm::conjugate(t.rotation()));
    glm::mat4 translation(1.0f);
    translation[3] = glm::vec4(-t.position(), 1.0f);
    return rotation * translation;
}

float Camera::effectiveFarClipPlane() const {
    return std::max(farClipPlane * QualitySettings::profile().drawDistanceScale,
                    nearClipPlane * 2.0f);
}

glm::mat4 Camera::ProjectionMatrix() const {
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect(), nearClipPlane,
                                 effectiveFarClipPlane());
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    const glm::vec4 view = ViewMatrix() * glm::vec4(world, 1.0f);
    const glm::vec4 clip = ProjectionMatrix() * view;
    const float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, view.z};
}

void Camera::OnEnable() {
    RenderRegistry::Add(RenderRegistry::Current().cameras, this);
}

void Camera::OnDisable() {
    RenderRegistry::Remove(RenderRegistry::Current().cameras, this);
}

}  // namespace engine::render
