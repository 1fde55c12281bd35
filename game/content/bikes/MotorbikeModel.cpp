#include "game/content/bikes/MotorbikeModel.h"

#include <glm/geometric.hpp>

#include "engine/core/MathUtil.h"
#include "engine/render/MeshBuilder.h"
#include "game/content/art/MeshParts.h"
#include "game/content/art/Palette.h"
#include "game/content/art/Shapes.h"
#include "game/content/bikes/MotorbikeBars.h"
#include "game/core/GameNames.h"

namespace game::content {
namespace {

using engine::render::MeshBuilder;

void AddWheel(MeshParts& parts, glm::vec3 axle, float radius, float width) {
    parts.Add(Frustum(radius, radius, width, 14, palette::Tyre), axle, kAlongX);
    parts.Add(Frustum(radius * 0.62f, radius * 0.62f, width + 0.01f, 10, palette::Metal), axle,
              kAlongX);
    parts.Add(Frustum(radius * 0.22f, radius * 0.22f, width + 0.04f, 8, palette::Chrome), axle,
              kAlongX);
}

void AddTank(MeshParts& parts, const BikeLook& look, float length) {
    parts.Add(MeshBuilder::Box({0.52f, 0.3f, length}, look.paint), {0.0f, look.tankY, 0.25f});
    parts.Add(MeshBuilder::Box({0.42f, 0.12f, length * 0.8f}, look.paint),
              {0.0f, look.tankY + 0.19f, 0.22f});
    parts.Add(MeshBuilder::Box({0.1f, 0.02f, length * 0.82f}, look.trim),
              {0.0f, look.tankY + 0.255f, 0.22f});
    for (float side : kSides)
        parts.Add(MeshBuilder::Box({0.02f, 0.1f, length * 0.7f}, look.trim),
                  {side * 0.265f, look.tankY + 0.02f, 0.25f});
}

/// The cowl stays under the dial, so the rider reads it over the fairing, through the screen.
void AddSportFairing(MeshParts& parts, const BikeLook& look) {
    parts.Add(MeshBuilder::Box({0.6f, 0.36f, 0.5f}, look.paint), {0.0f, 1.08f, 1.1f});
    parts.Add(MeshBuilder::Wedge({0.56f, 0.16f, 0.45f}, look.paint), {0.0f, 1.34f, 1.08f},
              {0.0f, 180.0f, 0.0f});
    for (float side : kSides) {
        parts.Add(MeshBuilder::Box({0.07f, 0.55f, 0.95f}, look.paint), {side * 0.3f, 0.85f, 0.55f});
        parts.Add(MeshBuilder::Box({0.075f, 0.07f, 0.9f}, look.trim), {side * 0.3f, 0.98f, 0.55f});
    }
    parts.Add(MeshBuilder::Box({0.45f, 0.15f, 0.6f}, look.trim), {0.0f, 0.42f, 0.3f});
}

}  // namespace

BikeLook LookOf(std::string_view motorbikeName) {
    if (motorbikeName == motorbike::SUZUKIDR200S)
        return {.build = BikeBuild::DualSport,
                .paint = {0.98f, 0.80f, 0.10f, 1.0f},
                .trim = {0.10f, 0.25f, 0.72f, 1.0f},
                .frontWheelRadius = 0.62f,
                .rearWheelRadius = 0.58f,
                .frontWheelZ = 1.15f,
                .seatY = 1.3f,
                .tankY = 1.22f,
                .steeringPivot = {0.0f, 1.62f, 0.62f},
                .barHalfWidth = 0.46f,
                .headlight = {0.0f, 1.42f, 0.9f},
                .grip = {0.39f, 0.04f, -0.05f},
                .mirror = {0.4f, 0.47f, -0.13f},
                .instruments = Instruments::DigitalDisplay};
    if (motorbikeName == motorbike::BMW1100R)
        return {.build = BikeBuild::Roadster,
                .paint = {0.93f, 0.94f, 0.96f, 1.0f},
                .trim = {0.10f, 0.36f, 0.82f, 1.0f},
                .frontWheelRadius = 0.56f,
                .rearWheelRadius = 0.56f,
                .frontWheelZ = 1.15f,
                .seatY = 1.15f,
                .tankY = 1.25f,
                .steeringPivot = {0.0f, 1.5f, 0.7f},
                .barHalfWidth = 0.42f,
                .headlight = {0.0f, 1.3f, 1.0f},
                .grip = {0.36f, 0.1f, -0.06f},
                .mirror = {0.39f, 0.56f, -0.16f},
                .instruments = Instruments::TwinDials};
    if (motorbikeName == motorbike::HarleyDavidsonNR)
        return {.build = BikeBuild::Cruiser,
                .paint = {0.09f, 0.09f, 0.10f, 1.0f},
                .trim = {0.95f, 0.45f, 0.08f, 1.0f},
                .frontWheelRadius = 0.56f,
                .rearWheelRadius = 0.54f,
                .frontWheelZ = 1.35f,
                .seatY = 0.95f,
                .tankY = 1.12f,
                .steeringPivot = {0.0f, 1.42f, 0.86f},
                .barHalfWidth = 0.54f,
                .headlight = {0.0f, 1.2f, 1.2f},
                .grip = {0.5f, 0.2f, -0.3f},
                .mirror = {0.47f, 0.65f, -0.27f},
                .instruments = Instruments::TankDial};
    // The clip-ons sit low and far forward under the fairing, as a sports bike's do; its
    // mirrors stand on the fairing, close in.
    return {.build = BikeBuild::Sport,
            .paint = {0.10f, 0.22f, 0.78f, 1.0f},
            .trim = {0.96f, 0.96f, 0.98f, 1.0f},
            .frontWheelRadius = 0.55f,
            .rearWheelRadius = 0.56f,
            .frontWheelZ = 1.12f,
            .seatY = 1.2f,
            .tankY = 1.3f,
            .steeringPivot = {0.0f, 1.46f, 0.95f},
            .barHalfWidth = 0.34f,
            .headlight = {0.0f, 1.08f, 1.34f},
            .grip = {0.3f, -0.08f, -0.02f},
            .mirror = {0.33f, 0.22f, 0.05f},
            .instruments = Instruments::BarDial};
}

std::shared_ptr<engine::render::Mesh> BodyMesh(const BikeLook& look) {
    MeshParts parts;
    const bool cruiser = look.build == BikeBuild::Cruiser;
    AddWheel(parts, {0.0f, look.rearWheelRadius, kRearContactZ}, look.rearWheelRadius,
             cruiser ? 0.32f : 0.2f);
    for (float side : kSides)
        parts.AddBeam({side * 0.13f, look.rearWheelRadius, kRearContactZ},
                      {side * 0.11f, 0.55f, -0.3f}, {0.06f, 0.1f}, palette::Engine);
    // The frame from the steering head back under the seat.
    parts.AddBeam(look.steeringPivot + glm::vec3(0.0f, -0.22f, -0.12f),
                  {0.0f, look.seatY - 0.18f, -0.7f}, {0.1f, 0.12f}, look.trim);
    parts.AddBeam(look.steeringPivot + glm::vec3(0.0f, -0.3f, -0.1f), {0.0f, 0.45f, -0.1f},
                  {0.08f, 0.1f}, look.trim);
    parts.Add(MeshBuilder::Box({0.36f, 0.12f, 0.75f}, palette::Seat), {0.0f, look.seatY, -0.5f});
    parts.Add(MeshBuilder::Box({0.3f, 0.18f, 0.45f}, look.paint),
              {0.0f, look.seatY - 0.04f, -1.0f});
    parts.Add(MeshBuilder::Box({0.18f, 0.06f, 0.03f}, palette::SignRed),
              {0.0f, look.seatY, -1.235f});
    parts.AddBeam({0.2f, 0.42f, 0.2f}, {0.24f, cruiser ? 0.42f : 0.66f, -1.3f}, {0.11f, 0.11f},
                  palette::Chrome);
    for (float side : kSides)
        parts.AddBeam({side * 0.15f, 0.45f, -0.25f}, {side * 0.34f, 0.45f, -0.25f}, {0.04f, 0.04f},
                      palette::Metal);

    switch (look.build) {
        case BikeBuild::DualSport:
            parts.Add(MeshBuilder::Box({0.34f, 0.42f, 0.5f}, palette::Engine),
                      {0.0f, 0.66f, 0.05f});
            AddTank(parts, look, 0.6f);
            for (float side : kSides)
                parts.Add(MeshBuilder::Box({0.03f, 0.28f, 0.36f}, palette::SignWhite),
                          {side * 0.2f, look.seatY - 0.2f, -0.8f});
            parts.Add(MeshBuilder::Box({0.18f, 0.04f, 0.6f}, look.paint),
                      {0.0f, look.seatY - 0.08f, -1.35f}, {-12.0f, 0.0f, 0.0f});
            break;
        case BikeBuild::Roadster:
            parts.Add(MeshBuilder::Box({0.46f, 0.4f, 0.55f}, palette::Engine), {0.0f, 0.64f, 0.0f});
            // The boxer's cylinder heads stand out either side.
            for (float side : kSides) {
                parts.Add(MeshBuilder::Box({0.26f, 0.2f, 0.26f}, palette::Metal),
                          {side * 0.4f, 0.62f, 0.32f});
                parts.Add(MeshBuilder::Box({0.05f, 0.24f, 0.3f}, look.trim),
                          {side * 0.55f, 0.62f, 0.32f});
            }
            AddTank(parts, look, 0.7f);
            break;
        case BikeBuild::Sport:
            parts.Add(MeshBuilder::Box({0.42f, 0.42f, 0.6f}, palette::Engine), {0.0f, 0.62f, 0.1f});
            AddTank(parts, look, 0.65f);
            AddSportFairing(parts, look);
            break;
        case BikeBuild::Cruiser:
            parts.Add(MeshBuilder::Box({0.36f, 0.3f, 0.6f}, palette::Engine), {0.0f, 0.5f, 0.05f});
            // The V-twin's two chrome cylinders.
            for (float tilt : {-32.0f, 32.0f})
                parts.Add(Frustum(0.17f, 0.13f, 0.48f, 8, palette::Chrome),
                          {0.0f, 0.82f, 0.05f + tilt * 0.006f}, {tilt, 0.0f, 0.0f});
            AddTank(parts, look, 0.75f);
            parts.Add(MeshBuilder::Box({0.36f, 0.08f, 0.75f}, look.paint),
                      {0.0f, look.rearWheelRadius * 2.0f + 0.06f, kRearContactZ});
            // The chrome console along the tank's top, rising to the dial at its front.
            parts.Add(MeshBuilder::Box({0.16f, 0.05f, 0.5f}, palette::Chrome),
                      {0.0f, look.tankY + 0.28f, 0.35f});
            parts.Add(Frustum(0.13f, 0.13f, 0.1f, 12, palette::Chrome),
                      DialCentre(look) - DialRotation(look) * glm::vec3(0.0f, 0.0f, 0.05f),
                      DialRotation(look) * engine::math::EulerToQuat(kAlongZ));
            parts.AddBeam({0.0f, look.tankY + 0.28f, 0.55f},
                          DialCentre(look) - DialRotation(look) * glm::vec3(0.0f, 0.0f, 0.08f),
                          {0.08f, 0.06f}, palette::Chrome);
            break;
    }
    return parts.Merge("MotorbikeBody");
}

std::shared_ptr<engine::render::Mesh> FrontEndMesh(const BikeLook& look) {
    MeshParts parts;
    const glm::vec3 pivot = look.steeringPivot;
    const glm::vec3 axle{0.0f, look.frontWheelRadius - pivot.y, look.frontWheelZ - pivot.z};
    const glm::vec4 forkColour =
        look.build == BikeBuild::Cruiser ? palette::Chrome : palette::Metal;
    for (float side : kSides)
        parts.AddBeam({side * 0.13f, -0.1f, 0.04f}, axle + glm::vec3(side * 0.13f, 0.0f, 0.0f),
                      {0.075f, 0.075f}, forkColour);
    parts.Add(MeshBuilder::Box({0.38f, 0.06f, 0.14f}, palette::Metal), {0.0f, -0.1f, 0.04f});
    AddWheel(parts, axle, look.frontWheelRadius, 0.15f);
    if (look.build == BikeBuild::DualSport) {
        // The high fender under the bar and the lamp's number board.
        parts.Add(MeshBuilder::Box({0.2f, 0.04f, 0.7f}, look.paint), {0.0f, -0.28f, 0.25f},
                  {8.0f, 0.0f, 0.0f});
        parts.Add(MeshBuilder::Box({0.34f, 0.36f, 0.05f}, look.paint),
                  look.headlight - pivot + glm::vec3(0.0f, 0.02f, -0.04f), {-15.0f, 0.0f, 0.0f});
    } else {
        parts.Add(MeshBuilder::Box({0.2f, 0.05f, 0.55f}, look.paint),
                  axle + glm::vec3(0.0f, look.frontWheelRadius + 0.07f, 0.0f));
    }
    if (look.build == BikeBuild::Roadster || look.build == BikeBuild::Cruiser)
        parts.Add(Frustum(0.19f, 0.15f, 0.2f, 12,
                          look.build == BikeBuild::Cruiser ? palette::Chrome : look.paint),
                  look.headlight - pivot + glm::vec3(0.0f, 0.0f, -0.1f), kAlongZ);

    AddHandlebar(parts, look);
    AddBarInstrumentHousings(parts, look);
    return parts.Merge("MotorbikeFrontEnd");
}

std::shared_ptr<engine::render::Mesh> HeadlightMesh(const BikeLook& look) {
    MeshParts parts;
    const glm::vec3 centre = look.headlight - look.steeringPivot;
    if (look.build == BikeBuild::Sport) {
        for (float side : kSides)
            parts.Add(MeshBuilder::Box({0.2f, 0.08f, 0.03f}, palette::HeadlightGlass),
                      centre + glm::vec3(side * 0.13f, 0.0f, 0.0f));
    } else {
        parts.Add(Frustum(0.16f, 0.16f, 0.03f, 12, palette::HeadlightGlass), centre, kAlongZ);
    }
    return parts.Merge("Headlight");
}

std::shared_ptr<engine::render::Mesh> WindscreenMesh(const BikeLook& look) {
    if (look.build != BikeBuild::Sport) return nullptr;
    MeshParts parts;
    parts.Add(MeshBuilder::Box({0.5f, 0.34f, 0.02f}, glm::vec4(1.0f)), {0.0f, 1.52f, 1.2f},
              {-40.0f, 0.0f, 0.0f});
    return parts.Merge("Windscreen");
}

glm::vec3 DialCentre(const BikeLook& look) {
    switch (look.build) {
        case BikeBuild::DualSport:
            return {0.0f, 0.14f, 0.07f};
        case BikeBuild::Roadster:
            return {0.075f, 0.2f, 0.02f};
        case BikeBuild::Sport:
            return {0.0f, 0.16f, 0.02f};
        case BikeBuild::Cruiser:
            // On a console at the front of the tank, in model space.
            return {0.0f, look.tankY + 0.38f, 0.68f};
    }
    return {};
}

glm::vec3 RevCounterCentre(const BikeLook& look) {
    const glm::vec3 speedometer = DialCentre(look);
    return {-speedometer.x, speedometer.y, speedometer.z};
}

glm::quat DialRotation(const BikeLook& look) {
    const glm::vec3 inModel = look.instruments == Instruments::TankDial
                                  ? DialCentre(look)
                                  : look.steeringPivot + DialCentre(look);
    return engine::math::LookRotation(glm::normalize(kEyePosition - inModel));
}

std::shared_ptr<engine::render::Mesh> DialFaceMesh() {
    MeshParts parts;
    parts.Add(Frustum(0.11f, 0.11f, 0.01f, 16, palette::DialFace), {0.0f, 0.0f, 0.0f}, kAlongZ);
    // Marks every 22.5 degrees from -135 to 135; the last three are the red zone.
    constexpr int kMarks = 13;
    for (int i = 0; i < kMarks; ++i) {
        const float degrees = kDialZeroDegrees + 22.5f * static_cast<float>(i);
        const glm::quat turn = engine::math::EulerToQuat({0.0f, 0.0f, degrees});
        const glm::vec4 colour = i >= kMarks - 3 ? palette::SignRed : palette::DialMark;
        parts.Add(MeshBuilder::Box({0.008f, 0.022f, 0.004f}, colour),
                  turn * glm::vec3(0.0f, 0.085f, 0.007f), turn);
    }
    parts.Add(Frustum(0.012f, 0.012f, 0.01f, 8, palette::Chrome), {0.0f, 0.0f, 0.012f}, kAlongZ);
    return parts.Merge("DialFace");
}

std::shared_ptr<engine::render::Mesh> NeedleMesh() {
    MeshParts parts;
    parts.Add(MeshBuilder::Box({0.01f, 0.085f, 0.004f}, palette::Needle), {0.0f, 0.038f, 0.009f});
    return parts.Merge("Needle");
}

glm::vec3 MirrorGlassPosition(const BikeLook& look, float side) {
    return {side * look.mirror.x, look.mirror.y, look.mirror.z};
}

glm::vec3 GripPosition(const BikeLook& look, float side) {
    return {side * look.grip.x, look.grip.y, look.grip.z};
}

}  // namespace game::content
