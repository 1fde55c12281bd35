#pragma once
// Low-poly shapes the engine's mesh builder does not make, in its flat-shaded style: every
// face has its own vertices and normal, and faces wind clockwise seen from outside.

#include <memory>

#include <glm/vec4.hpp>

#include "engine/render/Mesh.h"

namespace game::content {

/// A solid along y between two rings, centred on the origin; topRadius 0 makes a cone
/// (a pine's crown), equal radii a faceted cylinder.
std::shared_ptr<engine::render::Mesh> Frustum(float bottomRadius, float topRadius, float height,
                                              int segments, glm::vec4 color);

}  // namespace game::content
