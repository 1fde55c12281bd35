#pragma once
// The low-poly motorbikes and their rider, in the bike's model space: +x the rider's right, +y
// up, +z ahead, origin on the road midway between the wheels, the rear wheel's contact at
// z = kRearContactZ. Each bike has its own build, so the four read differently from the
// saddle: the dual-sport's tall wide bar, the roadster's round lamp and boxer heads, the sports
// bike's clip-ons behind a fairing and screen, the cruiser's low drag bar and chrome. The
// rider on it is RiderFigure.h.

#include <memory>
#include <string_view>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Mesh.h"

namespace game::content {

enum class BikeBuild { DualSport, Roadster, Sport, Cruiser };

inline constexpr float kRearContactZ = -1.1f;
/// The rider's eye (the camera's rest point) in model space: 2.29 over the road.
inline constexpr glm::vec3 kEyePosition{0.0f, 2.29f, -0.35f};

struct BikeLook {
    BikeBuild build;
    glm::vec4 paint;  ///< tank and bodywork
    glm::vec4 trim;   ///< stripes and frame
    float frontWheelRadius;
    float rearWheelRadius;
    float frontWheelZ;
    float seatY;
    float tankY;
    glm::vec3 steeringPivot;  ///< where the bar turns: the middle of the bar
    float barHalfWidth;       ///< to the grips' ends
    glm::vec3 headlight;      ///< centre of the lamp glass
};

/// The look of a motorbike by its stored name; any other name looks like the Yamaha.
BikeLook LookOf(std::string_view motorbikeName);

/// Frame, engine, tank, seat, rear wheel and, for the sports bike, the fairing.
std::shared_ptr<engine::render::Mesh> BodyMesh(const BikeLook& look);
/// Forks, front wheel, bar, grips, levers, mirror housings and the dial's housing, in the
/// space of the steering pivot (it turns with the bar).
std::shared_ptr<engine::render::Mesh> FrontEndMesh(const BikeLook& look);
/// The lamp glass facing ahead, in the pivot's space.
std::shared_ptr<engine::render::Mesh> HeadlightMesh(const BikeLook& look);
/// The sports bike's screen (transparent); nullptr for the others.
std::shared_ptr<engine::render::Mesh> WindscreenMesh(const BikeLook& look);

/// The dial in the pivot's space: centre and turn (its z axis towards the eye).
glm::vec3 DialCentre(const BikeLook& look);
glm::quat DialRotation(const BikeLook& look);
/// Face, scale marks and red zone of the dial, in the dial's space (face towards +z).
std::shared_ptr<engine::render::Mesh> DialFaceMesh();
/// The needle in the dial's space, pointing along +y at rest; it turns about z.
std::shared_ptr<engine::render::Mesh> NeedleMesh();
/// The mirror glass's corner-to-corner size and its place in the pivot's space (side: -1 left).
glm::vec3 MirrorGlassPosition(const BikeLook& look, float side);
inline constexpr float kMirrorGlassWidth = 0.19f;
inline constexpr float kMirrorGlassHeight = 0.11f;
/// The needle's turn at the dial's first mark; the marks run on clockwise to +135.
inline constexpr float kDialZeroDegrees = -135.0f;

/// The rider's grip in the pivot's space (side +1 right, -1 left): the hand's pivot.
glm::vec3 GripPosition(const BikeLook& look, float side);

}  // namespace game::content
