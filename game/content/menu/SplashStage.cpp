#include "game/content/menu/SplashStage.h"

#include <random>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Label.h"
#include "engine/ui/TweenPlayer.h"
#include "engine/ui/TweenTrigger.h"
#include "engine/ui/UiRoot.h"
#include "game/content/art/MeshParts.h"
#include "game/content/art/ModelObject.h"
#include "game/content/art/Palette.h"
#include "game/content/art/WidgetParts.h"
#include "game/content/bikes/MotorbikeModel.h"
#include "game/content/bikes/RiderFigure.h"
#include "game/content/highway/HighwayScenery.h"
#include "game/content/menu/MenuWidgets.h"
#include "game/core/GameNames.h"
#include "game/menu/PassingBike.h"
#include "game/sound/EngineLoops.h"

namespace game::content {
namespace {

using engine::render::MeshBuilder;
using engine::ui::Anchor;

constexpr float kRoadWidth = 9.0f;
constexpr float kRoadLength = 260.0f;
constexpr float kTile = 20.0f;       ///< metres
constexpr float kRideFrom = -44.0f;  ///< x where the motorbike shows, off the left edge
constexpr float kRideTo = 44.0f;
constexpr float kLane = -1.6f;         ///< z of the motorbike's lane: the near one
constexpr float kEnginePitch = 1.65f;  ///< high revs, fourth gear

void ApplySunsetLook() {
    engine::render::RenderSettings& look = engine::render::RenderSettings::Current();
    look.skyTopColor = {0.18f, 0.24f, 0.52f};
    look.skyHorizonColor = {1.0f, 0.64f, 0.40f};
    look.fog = true;
    look.fogColor = {0.96f, 0.66f, 0.48f};
    look.fogStartDistance = 50.0f;
    look.fogEndDistance = 190.0f;
    look.ambientLight = {0.55f, 0.48f, 0.50f};
}

void AddSun() {
    engine::GameObject* sun = engine::GameObject::Create("Directional Light");
    sun->transform().SetRotation(
        engine::math::LookRotation(glm::normalize(glm::vec3(0.3f, -0.35f, 1.0f)), {0, 1, 0}));
    auto* light = sun->AddComponent<engine::render::Light>();
    light->color = {1.0f, 0.82f, 0.62f};
    light->intensity = 0.95f;
}

/// The road across the view (along x), its lines, the barrier behind it and the country.
void AddCountry() {
    MeshParts parts;
    // The ground and the road in tiles: fog is worked out at the corners, and one huge face
    // would take the far corners' fog right up to the camera.
    for (float x = -kRoadLength * 0.5f; x < kRoadLength * 0.5f; x += kTile) {
        for (float z = -kTile; z < 220.0f; z += kTile) {
            const glm::vec4 grass =
                (static_cast<int>((x + z) / kTile) % 2 == 0) ? palette::Grass : palette::GrassDark;
            parts.Add(MeshBuilder::Box({kTile, 0.2f, kTile}, grass),
                      {x + kTile * 0.5f, -0.12f, z + kTile * 0.5f});
        }
        parts.Add(MeshBuilder::Box({kTile, 0.05f, kRoadWidth}, palette::Asphalt),
                  {x + kTile * 0.5f, 0.0f, 0.0f});
    }
    for (float side : {-1.0f, 1.0f})
        parts.Add(MeshBuilder::Box({kRoadLength, 0.06f, 0.18f}, palette::LineWhite),
                  {0.0f, 0.005f, side * (kRoadWidth * 0.5f - 0.35f)});
    for (float x = -kRoadLength * 0.5f; x < kRoadLength * 0.5f; x += 9.0f)
        parts.Add(MeshBuilder::Box({4.0f, 0.06f, 0.16f}, palette::LineWhite), {x, 0.005f, 0.0f});
    for (float x = -kRoadLength * 0.5f; x < kRoadLength * 0.5f; x += 4.0f)
        parts.Add(MeshBuilder::Box({0.12f, 0.7f, 0.12f}, palette::BarrierPost),
                  {x, 0.35f, kRoadWidth * 0.5f + 0.9f});
    parts.Add(MeshBuilder::Box({kRoadLength, 0.3f, 0.08f}, palette::Barrier),
              {0.0f, 0.62f, kRoadWidth * 0.5f + 0.86f});

    std::mt19937 random(11);
    std::uniform_real_distribution<float> across(-90.0f, 90.0f);
    std::uniform_real_distribution<float> depth(12.0f, 70.0f);
    std::uniform_real_distribution<float> size(0.7f, 1.3f);
    for (int i = 0; i < 70; ++i) {
        const glm::vec3 base{across(random), 0.0f, depth(random)};
        if (i % 3 == 0)
            scenery::AddBroadleaf(parts, base, size(random));
        else
            scenery::AddPine(parts, base, size(random), i % 2 == 0);
    }
    for (int i = 0; i < 7; ++i)
        scenery::AddHill(parts,
                         {-120.0f + 40.0f * static_cast<float>(i), 0.0f,
                          120.0f + 20.0f * static_cast<float>(i % 2)},
                         36.0f, 14.0f + 6.0f * static_cast<float>(i % 3));
    engine::GameObject* country = engine::GameObject::Create("Country");
    AddModel("Land", country->transform(), parts.Merge("SplashCountry"));
}

void AddCamera() {
    engine::GameObject* camera = engine::GameObject::Create("Main Camera");
    camera->tag = tag::MainCamera;
    camera->transform().SetPosition({0.0f, 1.5f, -12.0f});
    camera->transform().LookAt({0.0f, 1.6f, 0.0f});
    auto* view = camera->AddComponent<engine::render::Camera>();
    view->fieldOfView = 42.0f;
    view->farClipPlane = 400.0f;
    camera->AddComponent<engine::AudioListener>();
}

engine::GameObject* AddPassingBike() {
    const BikeLook look = LookOf(motorbike::YamahaYZF750R);
    engine::GameObject* bike = engine::GameObject::Create("PassingBike");
    bike->transform().SetPosition({kRideFrom, 0.0f, kLane});
    // The model's +z is its front: turned to ride towards +x, left to right on screen.
    engine::GameObject* model = AddPivot("Model", bike->transform(), {}, {0.0f, 90.0f, 0.0f});
    engine::Transform& m = model->transform();
    AddModel("Body", m, BodyMesh(look));
    AddModel("Rider", m, RiderBodyMesh(look));
    engine::GameObject* pivot = AddPivot("SteerWheel", m, look.steeringPivot);
    AddModel("FrontEnd", pivot->transform(), FrontEndMesh(look));
    AddModel("Forearms", pivot->transform(), ForearmsMesh(look));
    AddModel("Headlight", pivot->transform(), HeadlightMesh(look));

    auto* ride = bike->AddComponent<PassingBike>();
    ride->from = {kRideFrom, 0.0f, kLane};
    ride->to = {kRideTo, 0.0f, kLane};
    ride->duration = kSplashRideSeconds;
    auto* engineSound = bike->AddComponent<engine::AudioSource>();
    engineSound->clip = sound::HighAccelLoop();
    engineSound->loop = true;
    engineSound->pitch = kEnginePitch;
    engineSound->spatialBlend = 1.0f;
    engineSound->minDistance = 12.0f;
    engineSound->maxDistance = 300.0f;
    bike->SetActive(false);
    return bike;
}

/// The name settles in: from a little larger and clear to its size over the first second.
void ComeIn(engine::ui::Label& label) {
    auto* fade = label.gameObject().AddComponent<engine::ui::TweenPlayer>();
    fade->alpha = engine::ui::TweenRange<float>{0.0f, 1.0f};
    fade->scale = engine::ui::TweenRange<float>{1.15f, 1.0f};
    fade->duration = 1.2f;
    fade->ease = engine::ui::Ease::EaseOut;
    label.gameObject().AddComponent<engine::ui::TweenTrigger>()->trigger =
        engine::ui::TweenTrigger::Trigger::OnEnable;
}

void AddTitle() {
    engine::GameObject* ui = engine::GameObject::Create("SplashUI");
    ui->AddComponent<engine::ui::UiRoot>();
    engine::Transform& t = ui->transform();
    // Dark copies a little below the lines keep them readable on the bright sky.
    constexpr glm::vec4 kShadow{0.1f, 0.05f, 0.12f, 0.45f};
    ComeIn(*AddLabel("GameNameShadow", t, Anchor::Top, {5.0f, 116.0f}, 120.0f, "TILTRIDE", kShadow,
                     true));
    ComeIn(*AddLabel("GameName", t, Anchor::Top, {0.0f, 110.0f}, 120.0f, "TILTRIDE",
                     menu_colors::Text, true));
    AddLabel("TaglineShadow", t, Anchor::Top, {2.0f, 247.0f}, 28.0f,
             "RIDE THE TRAFFIC. DON'T TOUCH A THING.", kShadow, true);
    AddLabel("Tagline", t, Anchor::Top, {0.0f, 244.0f}, 28.0f,
             "RIDE THE TRAFFIC. DON'T TOUCH A THING.", {1.0f, 0.93f, 0.8f, 1.0f}, true);
    AddLabel("SkipHint", t, Anchor::Bottom, {0.0f, -40.0f}, 22.0f, "Press any key",
             menu_colors::Text, false)
        ->alpha = 0.7f;
}

}  // namespace

engine::GameObject* BuildSplashStage() {
    ApplySunsetLook();
    AddSun();
    AddCountry();
    AddCamera();
    AddTitle();
    return AddPassingBike();
}

}  // namespace game::content
