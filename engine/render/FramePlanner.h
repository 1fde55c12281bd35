#pragma once
// Works out a FramePlan from the registered components, the global shader parameters,
// RenderSettings and the quality level. Used by both renderers.

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/FramePlan.h"

namespace engine::render {

/// Which of the frame's lights and projectors reach a mesh (DrawItem's bit masks).
struct DrawLights {
    std::uint8_t lights = 0;
    std::uint8_t projectors = 0;
};

class FramePlanner {
  public:
    /// Fills plan for a window of windowSize pixels, reusing its storage.
    void Plan(FramePlan& plan, glm::ivec2 windowSize);

  private:
    void PlanLighting(Lighting& lighting, glm::vec3 viewer);
    void PlanView(FramePlan& plan, const Camera& camera, glm::ivec2 windowSize);
    void PlanShadow(FramePlan& plan, const Camera* main);
    /// By distance against each lamp's range: a sphere of radius around center.
    static DrawLights LightsReaching(const Lighting& lighting, glm::vec3 center, float radius);

    std::vector<Camera*> cameras_;  ///< reused for sorting by depth
};

}  // namespace engine::render
