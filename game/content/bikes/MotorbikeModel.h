#pragma once
// The low-poly motorbikes and their rider, in the bike's model space: +x the rider's right, +y
// up, +z ahead, origin on the road midway between the wheels, the rear wheel's contact at
// z = kRearContactZ. Each bike has its own build, so the four read differently from the
// saddle: the trail bike's tall braced bar with hand guards, mirrors on long stalks and a
// digital display; the naked roadster's flat bar on risers and twin round clocks; the sports
// bike's low clip-ons behind its fairing and screen, its mirrors on the fairing; the cruiser's
// wide pulled-back chrome bars and the dial on its tank. The mirrors stand high enough, or
// close enough in, to stay clear of the HUD's pedals on any screen. The rider on it is
// RiderFigure.h.

#include <memory>
#include <string_view>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Mesh.h"

namespace game::content {

enum class BikeBuild { DualSport, Roadster, Sport, Cruiser };

/// What the rider reads the speed on.
enum class Instruments {
    BarDial,         ///< one round dial on the bar
    TwinDials,       ///< speedometer and rev counter side by side on the bar
    DigitalDisplay,  ///< digits on a small screen on the bar (driven by the bike, not the rider)
    TankDial,        ///< one round dial on the tank, looked down at
};

inline constexpr float kRearContactZ = -1.1f;
/// Turns a shape's y axis onto x (an axle, a grip) or onto z (a lamp, a dial's face).
inline constexpr glm::vec3 kAlongX{0.0f, 0.0f, 90.0f};
inline constexpr glm::vec3 kAlongZ{90.0f, 0.0f, 0.0f};
/// The bike's two sides: -1 the rider's left, +1 the right.
inline constexpr float kSides[] = {-1.0f, 1.0f};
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
    glm::vec3 grip;           ///< the right grip's middle, in the pivot's space
    glm::vec3 mirror;         ///< the right mirror glass's middle, in the pivot's space
    Instruments instruments;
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

/// The speedometer's place: in the pivot's space, or in model space for a tank dial; and its
/// turn, its z axis towards the eye.
glm::vec3 DialCentre(const BikeLook& look);
glm::quat DialRotation(const BikeLook& look);
/// The twin clocks' rev counter, beside the speedometer, in the pivot's space.
glm::vec3 RevCounterCentre(const BikeLook& look);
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
/// The twin clocks are this much smaller than a single dial.
inline constexpr float kTwinDialScale = 0.75f;
/// The trail bike's screen, width and height, and its three digits' size.
inline constexpr glm::vec2 kDisplaySize{0.18f, 0.09f};
inline constexpr glm::vec2 kDigitSize{0.036f, 0.062f};

/// The rider's grip in the pivot's space (side +1 right, -1 left): the hand's pivot.
glm::vec3 GripPosition(const BikeLook& look, float side);

}  // namespace game::content
