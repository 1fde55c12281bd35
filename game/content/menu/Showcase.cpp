#include "game/content/menu/Showcase.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "game/content/art/MeshParts.h"
#include "game/content/art/ModelObject.h"
#include "game/content/art/Shapes.h"
#include "game/content/bikes/MotorbikeModel.h"
#include "game/core/GameNames.h"

namespace game::content {
namespace {

constexpr float kStandHeight = 0.32f;
constexpr float kStandRadius = 2.0f;
constexpr float kWallRadius = 15.0f;
constexpr int kWallPanels = 18;
/// Where the camera looks: over the stand, at the middle of a motorbike's height.
constexpr glm::vec3 kLookAt{0.0f, kStandHeight + 0.7f, 0.0f};
constexpr glm::vec3 kCameraStart{4.6f, 1.75f, -6.1f};
/// How far left of the motorbike the camera aims, metres: the motorbike sits right of the
/// middle, clear of the menu's left column.
constexpr float kAimLeft = 1.25f;
constexpr float kWideAspect = 16.0f / 9.0f;
constexpr float kWideFieldOfView = 36.0f;  ///< vertical, degrees, on a 16:9 screen

constexpr glm::vec4 kFloor{0.10f, 0.11f, 0.15f, 1.0f};
constexpr glm::vec4 kFloorRing{0.14f, 0.15f, 0.20f, 1.0f};
constexpr glm::vec4 kStandMetal{0.20f, 0.21f, 0.25f, 1.0f};
constexpr glm::vec4 kStandTop{0.28f, 0.29f, 0.33f, 1.0f};
constexpr glm::vec4 kWall{0.13f, 0.14f, 0.20f, 1.0f};

std::shared_ptr<engine::render::Material> Glow(const char* name, glm::vec3 light) {
    auto glow = std::make_shared<engine::render::Material>(name, glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
    glow->SetColor("_EmissionColor", glm::vec4(light, 1.0f));
    return glow;
}

void ApplyShowroomLook() {
    engine::render::RenderSettings& look = engine::render::RenderSettings::Current();
    look.skyTopColor = {0.04f, 0.05f, 0.10f};
    look.skyHorizonColor = {0.20f, 0.16f, 0.24f};
    look.fog = true;
    look.fogColor = look.skyHorizonColor;
    look.fogStartDistance = 10.0f;
    look.fogEndDistance = 34.0f;
    look.ambientLight = {0.36f, 0.38f, 0.46f};
}

void AddLights() {
    engine::GameObject* key = engine::GameObject::Create("Directional Light");
    key->transform().SetRotation(
        engine::math::LookRotation(glm::normalize(glm::vec3(-0.4f, -0.75f, 0.55f)), {0, 1, 0}));
    auto* sun = key->AddComponent<engine::render::Light>();
    sun->color = {1.0f, 0.95f, 0.88f};
    sun->intensity = 0.85f;

    struct Lamp {
        const char* name;
        glm::vec3 at;
        glm::vec3 color;
        float intensity, range;
    };
    for (const Lamp& lamp :
         {Lamp{"StandLight", {0.0f, 4.2f, 0.0f}, {1.0f, 0.86f, 0.7f}, 1.4f, 9.0f},
          Lamp{"RimLight", {-3.5f, 2.0f, 3.5f}, {0.4f, 0.6f, 1.0f}, 1.1f, 9.0f},
          Lamp{"WarmLight", {3.8f, 1.2f, 2.5f}, {1.0f, 0.55f, 0.2f}, 0.8f, 8.0f}}) {
        engine::GameObject* object = engine::GameObject::Create(lamp.name);
        object->transform().SetPosition(lamp.at);
        auto* light = object->AddComponent<engine::render::Light>();
        light->type = engine::render::LightType::Point;
        light->color = lamp.color;
        light->intensity = lamp.intensity;
        light->range = lamp.range;
    }
}

engine::Transform& AddFloor() {
    engine::GameObject* floor = engine::GameObject::Create("ReflectiveBasement");
    MeshParts parts;
    parts.Add(Frustum(40.0f, 40.0f, 0.1f, 48, kFloor), {0.0f, -0.05f, 0.0f});
    // Rings round the stand, a little lighter, like reflections on a polished floor.
    for (int ring = 0; ring < 4; ++ring) {
        const float radius = kStandRadius + 1.2f + static_cast<float>(ring) * 1.7f;
        parts.Add(Frustum(radius, radius, 0.01f, 64, kFloorRing),
                  {0.0f, 0.001f * static_cast<float>(4 - ring), 0.0f});
        parts.Add(Frustum(radius - 0.12f, radius - 0.12f, 0.01f, 64, kFloor),
                  {0.0f, 0.001f * static_cast<float>(4 - ring) + 0.0005f, 0.0f});
    }
    AddModel("Floor", floor->transform(), parts.Merge("ShowroomFloor"));
    return floor->transform();
}

void AddWalls() {
    engine::GameObject* walls = engine::GameObject::Create("ShowroomWalls");
    MeshParts panels;
    MeshParts strips;
    const float step = 360.0f / kWallPanels;
    for (int i = 0; i < kWallPanels; ++i) {
        const float angle = glm::radians(step * static_cast<float>(i));
        const glm::vec3 at{std::sin(angle) * kWallRadius, 3.5f, std::cos(angle) * kWallRadius};
        panels.Add(engine::render::MeshBuilder::Box({4.7f, 7.0f, 0.4f}, kWall), at,
                   {0.0f, step * static_cast<float>(i), 0.0f});
        const float between = glm::radians(step * (static_cast<float>(i) + 0.5f));
        strips.Add(engine::render::MeshBuilder::Box({0.14f, 6.0f, 0.14f}),
                   {std::sin(between) * (kWallRadius - 0.1f), 3.5f,
                    std::cos(between) * (kWallRadius - 0.1f)});
    }
    AddModel("Panels", walls->transform(), panels.Merge("ShowroomPanels"));
    AddModel("LightStrips", walls->transform(), strips.Merge("ShowroomStrips"))
        ->GetComponent<engine::render::MeshRenderer>()
        ->SetSharedMaterial(Glow("LightStrip", {0.55f, 0.7f, 1.0f}));
}

engine::Transform& AddStand() {
    engine::GameObject* stand = engine::GameObject::Create("ShowcaseStand");
    MeshParts body;
    body.Add(Frustum(kStandRadius, kStandRadius - 0.12f, kStandHeight - 0.02f, 48, kStandMetal),
             {0.0f, (kStandHeight - 0.02f) * 0.5f, 0.0f});
    body.Add(Frustum(kStandRadius - 0.14f, kStandRadius - 0.14f, 0.02f, 48, kStandTop),
             {0.0f, kStandHeight - 0.01f, 0.0f});
    AddModel("Turntable", stand->transform(), body.Merge("ShowcaseTurntable"));
    AddModel("Rim", stand->transform(),
             Frustum(kStandRadius + 0.03f, kStandRadius + 0.03f, 0.05f, 48, glm::vec4(1.0f)),
             {0.0f, kStandHeight - 0.06f, 0.0f})
        ->GetComponent<engine::render::MeshRenderer>()
        ->SetSharedMaterial(Glow("StandRim", {1.0f, 0.5f, 0.1f}));
    engine::GameObject* top = AddPivot("StandTop", stand->transform(), {0.0f, kStandHeight, 0.0f});
    return top->transform();
}

float ScreenAspect() {
    const int height = engine::render::Screen::height();
    return height > 0
               ? static_cast<float>(engine::render::Screen::width()) / static_cast<float>(height)
               : kWideAspect;
}

/// The lens for a screen: on a narrower screen than 16:9 the view widens, so the motorbike
/// keeps clear of the menu's side columns.
float FieldOfViewFor(float aspect) {
    if (aspect >= kWideAspect) return kWideFieldOfView;
    const float halfWidth = std::tan(glm::radians(kWideFieldOfView * 0.5f)) * kWideAspect;
    return glm::degrees(2.0f * std::atan(halfWidth / aspect));
}

engine::Transform& AddCamera(ShowcaseFraming framing) {
    engine::GameObject* camera = engine::GameObject::Create("Main Camera");
    camera->tag = tag::MainCamera;
    engine::Transform& t = camera->transform();
    t.SetPosition(kCameraStart);
    t.LookAt(kLookAt);
    if (framing == ShowcaseFraming::BesideTheMenu) t.LookAt(kLookAt - t.right() * kAimLeft);
    auto* view = camera->AddComponent<engine::render::Camera>();
    view->fieldOfView = FieldOfViewFor(ScreenAspect());
    view->nearClipPlane = 0.2f;
    view->farClipPlane = 120.0f;
    camera->AddComponent<engine::AudioListener>();
    return t;
}

}  // namespace

Showcase BuildShowcase(ShowcaseFraming framing) {
    ApplyShowroomLook();
    AddLights();
    Showcase showcase;
    showcase.floor = &AddFloor();
    AddWalls();
    showcase.stand = &AddStand();
    showcase.camera = &AddCamera(framing);
    return showcase;
}

engine::Prefab ShowcaseBikeTemplate(std::string_view motorbikeName) {
    const std::string name(IsMotorbikeName(motorbikeName) ? motorbikeName
                                                          : motorbike::YamahaYZF750R);
    const BikeLook look = LookOf(name);
    auto body = BodyMesh(look);
    auto frontEnd = FrontEndMesh(look);
    auto headlight = HeadlightMesh(look);
    auto windscreen = WindscreenMesh(look);
    auto glass = std::make_shared<engine::render::Material>("Windscreen",
                                                            glm::vec4(0.55f, 0.66f, 0.78f, 0.35f));
    glass->transparent = true;
    return {"Showcase_" + name, [=](engine::Transform* parent) {
                engine::GameObject* root = engine::GameObject::Create("Showcase_" + name, parent);
                // Turned so the camera's first view is of its front three-quarters.
                root->transform().SetLocalEulerAngles({0.0f, 200.0f, 0.0f});
                engine::Transform& t = root->transform();
                AddModel("Body", t, body);
                engine::GameObject* pivot = AddPivot("SteerWheel", t, look.steeringPivot);
                AddModel("FrontEnd", pivot->transform(), frontEnd);
                AddModel("Headlight", pivot->transform(), headlight);
                if (windscreen)
                    AddModel("Windscreen", t, windscreen)
                        ->GetComponent<engine::render::MeshRenderer>()
                        ->SetSharedMaterial(glass);
                return root;
            }};
}

}  // namespace game::content
