#pragma once
// The look of the world shared by every camera: the sky gradient, the fog that fades the
// road into the sky's horizon colour, and the ambient light. Scenes set it when built.

#include <glm/vec3.hpp>

namespace engine::render {

struct RenderSettings {
    glm::vec3 skyTopColor{0.35f, 0.60f, 0.92f};
    glm::vec3 skyHorizonColor{0.80f, 0.88f, 0.96f};  ///< also the colour below the horizon
    bool fog = true;
    glm::vec3 fogColor{0.80f, 0.88f, 0.96f};  ///< match skyHorizonColor for a seamless fade
    float fogStartDistance = 60.0f;           ///< metres from the camera where fog begins
    float fogEndDistance = 400.0f;            ///< metres where only fog is left
    glm::vec3 ambientLight{0.45f, 0.48f, 0.55f};

    /// The settings of the running program (one per process).
    static RenderSettings& Current();
};

}  // namespace engine::render
