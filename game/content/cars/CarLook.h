#pragma once
// What a traffic car template is made of: its body as coloured boxes and ramps, its axles,
// its lamps and its driving values. The car's own frame: +z is its front, y = 0 the road,
// x = 0 its centre line; the root sits on the road under the middle of the car. The wheel
// arches, bumpers, grille, lamps, number plates and door mirrors every car has are added to
// its blocks when its meshes are made (CarParts).

#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace game {

enum class CarShape {
    Box,
    RampUpToTheBack,   ///< a windscreen: low at the front (+z), full height at the back
    RampUpToTheFront,  ///< a rear window: low at the back, full height at the front
};

struct CarBlock {
    glm::vec3 center;  ///< in the car's frame
    glm::vec3 size;
    glm::vec4 color;  ///< linear RGBA
    CarShape shape = CarShape::Box;
};

struct CarLook {
    std::string name;  ///< the template's name, kept by every clone
    float length = 4.5f;
    float width = 1.8f;
    float height = 1.5f;           ///< of the solid collider, from the road up
    std::vector<CarBlock> blocks;  ///< the first is the painted body
    std::vector<float> axles;      ///< z of each axle, front to back
    float wheelRadius = 0.33f;
    float wheelWidth = 0.25f;
    float lampHeight = 0.7f;  ///< y of the head, brake and turn lamps
    float maxSpeed = 30.0f;   ///< cruising speed at placement (units/s), within 25..60
    /// Sideways step factor: at 30 units/s a car crosses a 7-wide lane in about 2.6 s.
    float turningSpeed = 0.12f;
    /// Ten wheels on five axles (front, two drive axles, two trailer axles).
    bool semiTruck = false;
};

}  // namespace game
