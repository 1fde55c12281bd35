#include "game/content/bikes/MotorbikeBars.h"

#include "engine/core/MathUtil.h"
#include "engine/render/MeshBuilder.h"
#include "game/content/art/MeshParts.h"
#include "game/content/art/Palette.h"
#include "game/content/art/Shapes.h"

namespace game::content {
namespace {

using engine::render::MeshBuilder;

constexpr glm::vec2 kBarTube{0.045f, 0.045f};

/// The trail bike's tall bar, swept up and out from the clamp, braced across its middle.
void AddTrailBar(MeshParts& parts, const BikeLook& look) {
    parts.AddBeam({-0.18f, 0.0f, 0.02f}, {0.18f, 0.0f, 0.02f}, kBarTube, palette::Metal);
    parts.AddBeam({-0.16f, 0.08f, 0.0f}, {0.16f, 0.08f, 0.0f}, {0.03f, 0.03f}, palette::Metal);
    for (float side : kSides) {
        const glm::vec3 grip = GripPosition(look, side);
        parts.AddBeam({side * 0.18f, 0.0f, 0.02f}, grip - glm::vec3(side * 0.07f, 0.0f, 0.0f),
                      kBarTube, palette::Metal);
        parts.AddBeam({side * 0.08f, -0.1f, 0.04f}, {side * 0.1f, 0.0f, 0.02f}, {0.05f, 0.05f},
                      palette::Metal);
        // The hand guard: a shell in front of the fingers, joined to the bar's end.
        parts.Add(MeshBuilder::Box({0.17f, 0.1f, 0.03f}, look.paint),
                  grip + glm::vec3(0.0f, 0.02f, 0.1f), {12.0f, 0.0f, 0.0f});
        parts.AddBeam(grip + glm::vec3(side * 0.09f, 0.0f, 0.0f),
                      grip + glm::vec3(side * 0.09f, 0.02f, 0.1f), {0.03f, 0.03f}, look.paint);
    }
}

/// The roadster's flat bar on two risers.
void AddFlatBar(MeshParts& parts, const BikeLook& look) {
    const float y = look.grip.y;
    parts.AddBeam({-look.grip.x + 0.07f, y, look.grip.z}, {look.grip.x - 0.07f, y, look.grip.z},
                  kBarTube, palette::Metal);
    for (float side : kSides)
        parts.AddBeam({side * 0.09f, -0.1f, 0.02f}, {side * 0.09f, y, look.grip.z}, {0.05f, 0.05f},
                      palette::Engine);
}

/// The sports bike's clip-ons: a short tube from each fork leg under the top clamp.
void AddClipOns(MeshParts& parts, const BikeLook& look) {
    parts.Add(MeshBuilder::Box({0.34f, 0.05f, 0.16f}, palette::Metal), {0.0f, 0.0f, 0.02f});
    for (float side : kSides) {
        parts.AddBeam({side * 0.12f, -0.04f, 0.02f},
                      GripPosition(look, side) - glm::vec3(side * 0.07f, 0.0f, 0.0f), kBarTube,
                      palette::Metal);
    }
}

/// The cruiser's wide bar: up on chrome risers, out wide and pulled back to the rider.
void AddPullBackBar(MeshParts& parts, const BikeLook& look) {
    constexpr float kRiser = 0.14f;
    parts.AddBeam({-0.1f, kRiser, 0.0f}, {0.1f, kRiser, 0.0f}, kBarTube, palette::Chrome);
    for (float side : kSides) {
        parts.AddBeam({side * 0.08f, -0.06f, 0.02f}, {side * 0.1f, kRiser, 0.0f}, {0.06f, 0.06f},
                      palette::Chrome);
        const glm::vec3 bend{side * 0.42f, kRiser + 0.03f, -0.1f};
        parts.AddBeam({side * 0.1f, kRiser, 0.0f}, bend, kBarTube, palette::Chrome);
        parts.AddBeam(bend, GripPosition(look, side) - glm::vec3(side * 0.07f, 0.0f, 0.0f),
                      kBarTube, palette::Chrome);
    }
}

void AddGripsAndLevers(MeshParts& parts, const BikeLook& look) {
    for (float side : kSides) {
        const glm::vec3 grip = GripPosition(look, side);
        parts.Add(Frustum(0.038f, 0.038f, 0.15f, 6, palette::Seat), grip, kAlongX);
        parts.AddBeam(grip + glm::vec3(-side * 0.12f, 0.01f, 0.03f),
                      grip + glm::vec3(side * 0.04f, 0.0f, 0.12f), {0.02f, 0.025f}, palette::Metal);
    }
}

/// The stalks rise from the bar inside the grips (from the fairing on the sports bike).
void AddMirrors(MeshParts& parts, const BikeLook& look) {
    const glm::vec4 stalk = look.build == BikeBuild::Cruiser ? palette::Chrome : palette::Seat;
    for (float side : kSides) {
        const glm::vec3 mirror = MirrorGlassPosition(look, side);
        const glm::vec3 foot =
            look.build == BikeBuild::Sport
                ? mirror + glm::vec3(-side * 0.08f, -0.1f, 0.08f)
                : GripPosition(look, side) + glm::vec3(-side * 0.13f, 0.02f, 0.03f);
        parts.AddBeam(foot, mirror + glm::vec3(-side * 0.06f, -0.05f, 0.03f), {0.025f, 0.025f},
                      stalk);
        parts.Add(MeshBuilder::Box({kMirrorGlassWidth + 0.04f, kMirrorGlassHeight + 0.04f, 0.05f},
                                   palette::Seat),
                  mirror + glm::vec3(0.0f, 0.0f, 0.03f));
    }
}

/// A round dial's housing behind its face, turned as the face is.
void AddDialHousing(MeshParts& parts, glm::vec3 centre, glm::quat facing, float radius) {
    parts.Add(Frustum(radius, radius, 0.08f, 12, palette::Seat),
              centre - facing * glm::vec3(0.0f, 0.0f, 0.045f),
              facing * engine::math::EulerToQuat(kAlongZ));
}

}  // namespace

void AddHandlebar(MeshParts& parts, const BikeLook& look) {
    switch (look.build) {
        case BikeBuild::DualSport:
            AddTrailBar(parts, look);
            break;
        case BikeBuild::Roadster:
            AddFlatBar(parts, look);
            break;
        case BikeBuild::Sport:
            AddClipOns(parts, look);
            break;
        case BikeBuild::Cruiser:
            AddPullBackBar(parts, look);
            break;
    }
    AddGripsAndLevers(parts, look);
    AddMirrors(parts, look);
}

void AddBarInstrumentHousings(MeshParts& parts, const BikeLook& look) {
    const glm::quat facing = DialRotation(look);
    switch (look.instruments) {
        case Instruments::BarDial:
            AddDialHousing(parts, DialCentre(look), facing, 0.125f);
            break;
        case Instruments::TwinDials:
            AddDialHousing(parts, DialCentre(look), facing, kTwinDialScale * 0.125f);
            AddDialHousing(parts, RevCounterCentre(look), facing, kTwinDialScale * 0.125f);
            parts.Add(
                MeshBuilder::Box({0.12f, 0.03f, 0.05f}, palette::Seat),
                DialCentre(look) * glm::vec3(0.0f, 1.0f, 1.0f) + glm::vec3(0.0f, -0.05f, -0.03f));
            break;
        case Instruments::DigitalDisplay:
            // A black case round the screen, on a bracket from the clamp.
            parts.Add(MeshBuilder::Box({kDisplaySize.x + 0.03f, kDisplaySize.y + 0.03f, 0.05f},
                                       palette::Seat),
                      DialCentre(look) - facing * glm::vec3(0.0f, 0.0f, 0.028f), facing);
            parts.AddBeam({0.0f, 0.0f, 0.03f}, DialCentre(look) - facing * glm::vec3(0, 0, 0.04f),
                          {0.04f, 0.03f}, palette::Seat);
            break;
        case Instruments::TankDial:
            break;
    }
}

}  // namespace game::content
