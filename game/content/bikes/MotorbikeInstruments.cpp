#include "game/content/bikes/MotorbikeInstruments.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "game/content/art/MeshParts.h"
#include "game/content/art/ModelObject.h"
#include "game/content/art/Palette.h"
#include "game/ride/DigitalSpeedometer.h"
#include "game/ride/PlayerControls.h"
#include "game/ride/RevCounter.h"

namespace game::content {
namespace {

using engine::render::MeshBuilder;

constexpr glm::vec4 kScreen{0.05f, 0.09f, 0.07f, 1.0f};
constexpr glm::vec4 kSegmentLit{1.0f, 0.66f, 0.12f, 1.0f};
constexpr float kSegmentThickness = 0.006f;

std::shared_ptr<engine::render::Mesh> Scaled(const std::shared_ptr<engine::render::Mesh>& mesh,
                                             float scale) {
    MeshParts parts;
    parts.Add(mesh, glm::vec3(0.0f), glm::vec3(0.0f), glm::vec3(scale));
    return parts.Merge("Scaled");
}

engine::GameObject* AddDial(const char* name, engine::Transform& parent, glm::vec3 centre,
                            glm::quat facing, const InstrumentArt& art,
                            engine::Transform** needle) {
    engine::GameObject* dial = AddPivot(name, parent, centre);
    dial->transform().SetLocalRotation(facing);
    AddModel("DialFace", dial->transform(), art.dialFace);
    // At rest on the scale's first mark; the rider turns it from there.
    engine::GameObject* arrow =
        AddModel("SpeedArrow", dial->transform(), art.needle, {}, {0.0f, 0.0f, kDialZeroDegrees});
    if (needle) *needle = &arrow->transform();
    return dial;
}

void AddRevCounter(engine::Transform& steer, const BikeLook& look, const InstrumentArt& art,
                   PlayerControls& rider) {
    engine::Transform* needle = nullptr;
    engine::GameObject* dial =
        AddDial("RevCounter", steer, RevCounterCentre(look), DialRotation(look), art, &needle);
    auto* revs = dial->AddComponent<RevCounter>();
    revs->rider = &rider;
    revs->needle = needle;
    revs->zeroDegrees = kDialZeroDegrees;
    revs->fullDegrees = -kDialZeroDegrees;
}

/// Where each segment of a digit sits in the digit's box, and whether it runs across.
struct SegmentPlace {
    glm::vec2 at;  ///< fractions of the digit's half size
    bool across;
};
constexpr std::array<SegmentPlace, DigitalSpeedometer::kSegments> kSegmentPlaces{{
    {{0.0f, 1.0f}, true},     // a
    {{1.0f, 0.5f}, false},    // b
    {{1.0f, -0.5f}, false},   // c
    {{0.0f, -1.0f}, true},    // d
    {{-1.0f, -0.5f}, false},  // e
    {{-1.0f, 0.5f}, false},   // f
    {{0.0f, 0.0f}, true},     // g
}};

engine::GameObject* AddDigitalDisplay(engine::Transform& steer, const BikeLook& look,
                                      const InstrumentArt& art, PlayerControls& rider) {
    engine::GameObject* display = AddPivot("Speedometer", steer, DialCentre(look));
    display->transform().SetLocalRotation(DialRotation(look));
    AddModel("Screen", display->transform(), art.screen);
    auto* digits = display->AddComponent<DigitalSpeedometer>();
    digits->rider = &rider;
    const glm::vec2 half = kDigitSize * 0.5f;
    for (int digit = 0; digit < DigitalSpeedometer::kDigits; ++digit) {
        const float x = (static_cast<float>(digit) - 1.0f) * (kDigitSize.x + 0.014f);
        for (int s = 0; s < DigitalSpeedometer::kSegments; ++s) {
            const SegmentPlace& place = kSegmentPlaces[static_cast<size_t>(s)];
            // The display faces the eye along its +z; its +x is the eye's left, so the digits
            // run from +x (hundreds) to -x (units) as the rider reads them.
            engine::GameObject* segment = AddModel(
                "Segment", display->transform(), place.across ? art.segmentAcross : art.segmentUp,
                {-(x + place.at.x * half.x), place.at.y * half.y, 0.006f});
            segment->SetActive(false);
            digits->segments[static_cast<size_t>(digit)][static_cast<size_t>(s)] = segment;
        }
    }
    rider.speedArrow_T = &display->transform();
    return display;
}

void AddSpeedoLight(engine::GameObject& speedometer, PlayerControls& rider) {
    engine::GameObject* speedo =
        AddPivot("SpeedoLight", speedometer.transform(), {0.0f, 0.0f, 0.15f});
    auto* light = speedo->AddComponent<engine::render::Light>();
    light->type = engine::render::LightType::Point;
    light->range = 0.6f;
    light->intensity = 0.8f;
    light->color = {1.0f, 0.85f, 0.6f};
    rider.speedoLight = light;
}

}  // namespace

InstrumentArt::InstrumentArt(const BikeLook& look) {
    const float scale = look.instruments == Instruments::TwinDials ? kTwinDialScale : 1.0f;
    dialFace = Scaled(DialFaceMesh(), scale);
    needle = Scaled(NeedleMesh(), scale);
    screen = MeshBuilder::Box({kDisplaySize.x, kDisplaySize.y, 0.006f}, kScreen);
    segmentAcross = MeshBuilder::Box({kDigitSize.x - kSegmentThickness, kSegmentThickness, 0.004f},
                                     kSegmentLit);
    segmentUp = MeshBuilder::Box(
        {kSegmentThickness, kDigitSize.y * 0.5f - kSegmentThickness, 0.004f}, kSegmentLit);
}

void BuildInstruments(const BikeLook& look, const InstrumentArt& art, engine::Transform& steer,
                      engine::Transform& model, PlayerControls& rider) {
    engine::GameObject* speedometer = nullptr;
    switch (look.instruments) {
        case Instruments::BarDial:
            speedometer = AddDial("Speedometer", steer, DialCentre(look), DialRotation(look), art,
                                  &rider.speedArrow_T);
            break;
        case Instruments::TwinDials:
            speedometer = AddDial("Speedometer", steer, DialCentre(look), DialRotation(look), art,
                                  &rider.speedArrow_T);
            AddRevCounter(steer, look, art, rider);
            break;
        case Instruments::DigitalDisplay:
            speedometer = AddDigitalDisplay(steer, look, art, rider);
            break;
        case Instruments::TankDial:
            speedometer = AddDial("Speedometer", model, DialCentre(look), DialRotation(look), art,
                                  &rider.speedArrow_T);
            break;
    }
    AddSpeedoLight(*speedometer, rider);
}

}  // namespace game::content
