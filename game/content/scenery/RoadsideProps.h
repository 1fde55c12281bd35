#pragma once
// The props by the road that live a little: signs and palm crowns swaying in the wind, shafts
// of light that always face the rider, mountains on the horizon that never come nearer, and
// the echo under an overpass. Positions are in the parent's space (x = 0 the middle of the
// road, which runs along -z).

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game::content {

/// A sign hanging from a gallows post, the board swinging under its arm.
engine::GameObject* AddSwayingSign(engine::Transform& parent, glm::vec3 at, glm::vec4 board);

/// A palm whose crown sways on top of its trunk; scale 1 is about 8 units tall.
engine::GameObject* AddSwayingPalm(engine::Transform& parent, glm::vec3 at, float scale);

/// A soft shaft of light of the colour, height tall, standing on at.
engine::GameObject* AddLightShaft(engine::Transform& parent, glm::vec3 at, float height,
                                  glm::vec4 color);

/// A ring of far mountains around the camera, kept where they stand from it.
engine::GameObject* AddDistantMountains(engine::Transform& parent, float distance, glm::vec4 rock,
                                        glm::vec4 snow);

/// The echo under an overpass whose deck crosses the road at z, heard within reach of it
/// while the ride is on.
engine::GameObject* AddOverpassEcho(engine::Transform& parent, float z, float reach);

}  // namespace game::content
