#pragma once
// The police car: a white saloon with a black bonnet and boot lid, a blue-and-yellow chequered
// band round its waist, a black push bar at the nose, and on the roof a light bar whose red
// (own left) and blue (own right) halves light up and flash in a pursuit. From behind and in
// the mirrors it reads at once by the bar and the chequers. Own frame as every car: +z its
// front, y = 0 the road.

#include <memory>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "game/content/cars/CarLook.h"

namespace engine::render {
class Mesh;
}

namespace game::content {

inline constexpr glm::vec4 kPoliceRed{1.0f, 0.08f, 0.06f, 1.0f};
inline constexpr glm::vec4 kPoliceBlue{0.1f, 0.3f, 1.0f, 1.0f};

/// The body, wheels and lamps as every traffic car has them, named "Car_Police".
CarLook PoliceCarLook();

/// Where the light bar's two lamps sit on the car (their centres); side -1 is the car's own
/// left (the red one).
glm::vec3 LightBarLampCenter(float side);
/// One lamp of the light bar, lit: a glowing block centred on the origin.
std::shared_ptr<engine::render::Mesh> LightBarLampMesh();

}  // namespace game::content
