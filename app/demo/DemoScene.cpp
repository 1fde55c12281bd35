#include "app/demo/DemoScene.h"

#include <array>
#include <memory>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "app/demo/DemoHud.h"
#include "app/demo/Spinner.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "game/core/GameNames.h"

namespace demo {

using engine::GameObject;
using engine::render::Material;
using engine::render::Mesh;
using engine::render::MeshBuilder;
using engine::render::MeshPart;
using engine::render::MeshRenderer;

namespace {

constexpr float kRoadLength = 420.0f;  ///< metres, past the fog's end
constexpr float kRoadWidth = 12.0f;    ///< three lanes of 4 m
constexpr int kRoadRows = 84;          ///< rows of 5 m for the bend to move
constexpr float kVergeWidth = 400.0f;

const glm::vec4 kAsphalt{0.36f, 0.37f, 0.40f, 1.0f};
const glm::vec4 kLinePaint{0.95f, 0.95f, 0.92f, 1.0f};
const glm::vec4 kGrass{0.35f, 0.62f, 0.25f, 1.0f};

std::shared_ptr<Material> Plain(const char* name) {
    return std::make_shared<Material>(name);
}

GameObject* AddMesh(const char* name, std::shared_ptr<Mesh> mesh,
                    std::vector<std::shared_ptr<Material>> materials, glm::vec3 position) {
    auto* object = GameObject::Create(name);
    object->transform().SetPosition(position);
    auto* renderer = object->AddComponent<MeshRenderer>();
    renderer->mesh = std::move(mesh);
    renderer->SetSharedMaterials(std::move(materials));
    return object;
}

void BuildRoad() {
    AddMesh("Road", MeshBuilder::PlaneStrip(kRoadWidth, kRoadLength, kRoadRows, kAsphalt),
            {Plain("Asphalt")}, {0, 0, 0});
    for (float side : {-1.0f, 1.0f}) {
        // Wide enough that the fields end in the fog, not at an edge against the sky.
        AddMesh("Verge", MeshBuilder::PlaneStrip(kVergeWidth, kRoadLength, kRoadRows, kGrass),
                {Plain("Grass")}, {side * (kRoadWidth + kVergeWidth) * 0.5f, -0.02f, 0});
    }
    // Dashed lane lines and solid edge lines as one mesh, just above the asphalt.
    const auto dash = MeshBuilder::PlaneStrip(0.15f, 3.0f, 1, kLinePaint);
    const auto edge = MeshBuilder::PlaneStrip(0.2f, kRoadLength, kRoadRows, kLinePaint);
    std::vector<MeshPart> parts;
    for (float x : {-2.0f, 2.0f}) {
        for (float z = 0.0f; z < kRoadLength; z += 9.0f)
            parts.push_back({dash.get(), glm::translate(glm::mat4(1.0f), {x, 0.01f, z})});
    }
    for (float x : {-5.7f, 5.7f})
        parts.push_back({edge.get(), glm::translate(glm::mat4(1.0f), {x, 0.01f, 0.0f})});
    AddMesh("RoadLines", MeshBuilder::Merge(parts), {Plain("LinePaint")}, {0, 0, 0});
}

/// A car: body and cabin in one mesh, the cabin's glass a second material.
void AddCar(const char* name, glm::vec3 position, glm::vec4 paint) {
    const auto body = MeshBuilder::Box({1.8f, 0.7f, 4.2f});
    const auto cabin = MeshBuilder::Box({1.6f, 0.6f, 2.2f});
    const std::array<MeshPart, 2> parts{
        MeshPart{body.get(), glm::translate(glm::mat4(1.0f), {0, 0.55f, 0})},
        MeshPart{cabin.get(), glm::translate(glm::mat4(1.0f), {0, 1.2f, -0.3f})}};
    auto glass = std::make_shared<Material>("CarGlass", glm::vec4(0.25f, 0.35f, 0.45f, 1.0f));
    auto* car = AddMesh(name, MeshBuilder::Merge(parts, false),
                        {std::make_shared<Material>("CarPaint", paint), glass}, position);
    // Tail lights glow on the rider's side.
    for (float x : {-0.7f, 0.7f}) {
        auto* lamp = GameObject::Create("TailLight", &car->transform());
        lamp->transform().SetLocalPosition({x, 0.7f, -2.15f});
        auto* flare = lamp->AddComponent<engine::render::LensFlare>();
        flare->color = {1.0f, 0.15f, 0.1f};
        flare->size = 0.035f;
    }
}

void AddWheelOnStand(glm::vec3 position) {
    AddMesh("Stand", MeshBuilder::Box({0.3f, 1.0f, 0.3f}, {0.5f, 0.5f, 0.55f, 1}), {Plain("Steel")},
            position + glm::vec3(0, 0.5f, 0));
    const auto tyre = MeshBuilder::Cylinder(0.65f, 0.3f, 12, {0.12f, 0.12f, 0.13f, 1});
    const auto hub = MeshBuilder::Cylinder(0.3f, 0.34f, 6, {0.8f, 0.8f, 0.82f, 1});
    const std::array<MeshPart, 2> parts{MeshPart{tyre.get()}, MeshPart{hub.get()}};
    auto* wheel = AddMesh("Wheel", MeshBuilder::Merge(parts), {Plain("Rubber")},
                          position + glm::vec3(0, 1.3f, 0));
    // The cylinder's axis is y; lying on its side it turns about x like a bike's wheel.
    wheel->transform().SetEulerAngles({0, 0, 90});
    auto* spinner = wheel->AddComponent<Spinner>();
    spinner->axis = {0, 1, 0};
    spinner->degreesPerSecond = 240.0f;
}

/// Sparks thrown up and back from the grinder.
const engine::render::ParticleSettings kSparks{.duration = 0.8f,
                                               .startLifetimeMin = 0.5f,
                                               .startLifetimeMax = 0.9f,
                                               .startSpeedMin = 3.0f,
                                               .startSpeedMax = 7.0f,
                                               .startSizeMin = 0.12f,
                                               .startSizeMax = 0.22f,
                                               .startColor = {1.0f, 0.75f, 0.3f, 1.0f},
                                               .endColor = {1.0f, 0.3f, 0.05f, 0.0f},
                                               .endSizeScale = 0.4f,
                                               .gravity = {0, -9.8f, 0},
                                               .coneAngle = 35.0f,
                                               .maxParticles = 300,
                                               .blend = engine::render::ParticleBlend::Additive,
                                               .rateOverTime = 0.0f,
                                               .bursts = {{0.0f, 40}}};

engine::render::ParticleSystem& AddSparks(glm::vec3 position) {
    auto* object = GameObject::Create("Sparks");
    object->transform().SetPosition(position);
    object->transform().SetEulerAngles({-60, 0, 0});  // thrown up and back
    auto* sparks = object->AddComponent<engine::render::ParticleSystem>();
    sparks->ApplySettings(kSparks);
    return *sparks;
}

/// Slow grey smoke that spreads as it rises.
const engine::render::ParticleSettings kSmoke{.startLifetimeMin = 1.5f,
                                              .startLifetimeMax = 2.5f,
                                              .startSpeedMin = 0.6f,
                                              .startSpeedMax = 1.2f,
                                              .startSizeMin = 0.5f,
                                              .startSizeMax = 0.8f,
                                              .startColor = {0.3f, 0.3f, 0.32f, 0.7f},
                                              .endColor = {0.6f, 0.6f, 0.62f, 0.0f},
                                              .endSizeScale = 3.0f,
                                              .drag = 0.3f,
                                              .coneAngle = 20.0f,
                                              .rateOverTime = 25.0f};

void AddSmoke(glm::vec3 position) {
    auto* object = GameObject::Create("Smoke");
    object->transform().SetPosition(position);
    object->transform().SetEulerAngles({-80, 0, 0});
    auto* smoke = object->AddComponent<engine::render::ParticleSystem>();
    smoke->ApplySettings(kSmoke);
}

void BuildDemo(engine::Scene&) {
    auto& settings = engine::render::RenderSettings::Current();
    settings = engine::render::RenderSettings{};
    settings.fogStartDistance = 40.0f;
    settings.fogEndDistance = 320.0f;

    auto* sun = GameObject::Create("Sun")->AddComponent<engine::render::Light>();
    sun->transform().SetEulerAngles({50, -35, 0});
    sun->intensity = 0.85f;

    auto* eye = GameObject::Create("Main Camera");
    eye->tag = game::tag::MainCamera;
    eye->transform().SetPosition({0, 2.29f, 0});
    eye->transform().SetEulerAngles({6, 0, 0});
    auto* camera = eye->AddComponent<engine::render::Camera>();
    camera->fieldOfView = 60.0f;
    camera->farClipPlane = 500.0f;

    BuildRoad();
    AddCar("CarRed", {-4.0f, 0, 18.0f}, {0.85f, 0.15f, 0.12f, 1});
    AddCar("CarYellow", {0.0f, 0, 34.0f}, {0.95f, 0.8f, 0.2f, 1});
    AddCar("CarBlue", {4.0f, 0, 55.0f}, {0.2f, 0.4f, 0.85f, 1});
    AddMesh("Ramp", MeshBuilder::Wedge({3.0f, 1.0f, 5.0f}, {0.85f, 0.55f, 0.2f, 1}),
            {Plain("Wood")}, {9.5f, 0.5f, 26.0f});
    AddMesh("Crate", MeshBuilder::Box({1.5f, 1.5f, 1.5f}, {0.6f, 0.42f, 0.25f, 1}), {Plain("Wood")},
            {-9.0f, 0.75f, 14.0f});
    AddWheelOnStand({4.5f, 0, 9.0f});
    auto& sparks = AddSparks({-4.0f, 0.2f, 15.6f});
    AddSmoke({-3.4f, 0.4f, 15.8f});  // the red car's exhaust

    ApplyBend(kStartBend);
    BuildDemoHud(sparks);
}

}  // namespace

void RegisterDemoScene() {
    engine::SceneManager::Register(kDemoSceneName, -1, BuildDemo);
}

}  // namespace demo
