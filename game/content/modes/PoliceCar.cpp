#include "game/content/modes/PoliceCar.h"

#include <memory>
#include <string>
#include <tuple>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/content/cars/CarBuilder.h"
#include "game/content/cars/CarParts.h"
#include "game/content/cars/TrafficLayout.h"
#include "game/content/modes/PoliceCarLook.h"
#include "game/content/modes/PoliceSounds.h"
#include "game/core/GameNames.h"
#include "game/modes/PoliceCarController.h"
#include "game/traffic/CarFrontCollTrigerPolice.h"
#include "game/traffic/CarsObstaclesMovementPolice.h"
#include "game/traffic/EnvirCollTrigForTurnsPolice.h"
#include "game/traffic/WheelRotationPolice.h"

namespace game::content {
namespace {

using engine::GameObject;
using engine::Transform;

/// The light bar's lit lamps: a glowing block each and a light a little above it.
struct SirenLamps {
    std::shared_ptr<engine::render::Mesh> lamp;
    std::shared_ptr<engine::render::Material> red;
    std::shared_ptr<engine::render::Material> blue;
};

SirenLamps MakeSirenLamps() {
    SirenLamps lamps;
    lamps.lamp = LightBarLampMesh();
    for (auto [material, color, name] : {std::tuple{&lamps.red, kPoliceRed, "SireneRed"},
                                         std::tuple{&lamps.blue, kPoliceBlue, "SireneBlue"}}) {
        *material = std::make_shared<engine::render::Material>(name, color);
        (*material)->SetColor("_EmissionColor", color);
    }
    return lamps;
}

GameObject* AddLamp(const char* name, Transform& bar, float side, const SirenLamps& lamps,
                    const std::shared_ptr<engine::render::Material>& material, glm::vec4 color) {
    GameObject* lamp = GameObject::Create(name, &bar);
    lamp->transform().SetLocalPosition(LightBarLampCenter(side));
    lamp->AddComponent<engine::render::MeshRenderer>(lamps.lamp, material);
    GameObject* glow = GameObject::Create("Light", &lamp->transform());
    glow->transform().SetLocalPosition({0.0f, 0.6f, 0.0f});
    auto* light = glow->AddComponent<engine::render::Light>();
    light->type = engine::render::LightType::Point;
    light->color = glm::vec3(color);
    light->intensity = 3.0f;
    light->range = kSirenLightRange;
    return lamp;
}

void AddPursuit(const CarBuilder::Frame& frame, CarsObstaclesMovementPolice& driver,
                const SirenLamps& lamps) {
    Transform& t = frame.root->transform();
    GameObject* zoneObject = GameObject::Create("PursuitZone", &t);
    zoneObject->layer = kTrafficTriggerLayer;
    auto* zone = zoneObject->AddComponent<engine::BoxCollider>();
    zone->SetTrigger(true);
    zone->SetCenter({0.0f, kPursuitZoneSize.y / 2, 0.0f});
    zone->SetSize(kPursuitZoneSize);
    auto* pursuit = zoneObject->AddComponent<PoliceCarController>();
    pursuit->carsObstaclesMovement = &driver;

    auto* siren = GameObject::Create("Siren", &t)->AddComponent<engine::AudioSource>();
    siren->playOnAwake = false;
    siren->loop = true;
    siren->clip = sounds::SireneLoop();
    siren->spatialBlend = 1.0f;
    siren->minDistance = 12.0f;
    siren->SetEnabled(false);
    pursuit->sireneLoop = siren;
    auto* radio = GameObject::Create("Radio", &t)->AddComponent<engine::AudioSource>();
    radio->playOnAwake = false;
    pursuit->audioSource = radio;
    pursuit->sireneStartSound = sounds::SireneStart();
    pursuit->policeVoice_1 = sounds::PoliceVoice(1);
    pursuit->policeVoice_2 = sounds::PoliceVoice(2);
    pursuit->policeVoice_3 = sounds::PoliceVoice(3);

    GameObject* bar = GameObject::Create("SireneLights", &frame.skin->transform());
    pursuit->sireneLightsGO = bar;
    // Red starts lit and blue dark, so that each flash swaps them.
    pursuit->sireneLightsRed =
        AddLamp("SireneLightRed", bar->transform(), -1.0f, lamps, lamps.red, kPoliceRed);
    pursuit->sireneLightsBlue =
        AddLamp("SireneLightBlue", bar->transform(), 1.0f, lamps, lamps.blue, kPoliceBlue);
    pursuit->sireneLightsBlue->SetActive(false);
    bar->SetActive(false);
}

GameObject* BuildPoliceCar(const CarLook& look, const CarParts& parts, const SirenLamps* lamps,
                           const TrafficLanes& lanes, Transform* parent) {
    const CarBuilder::Frame frame = CarBuilder::BuildFrame(look, parts, lanes, look.name, parent);
    auto* driver = frame.root->AddComponent<CarsObstaclesMovementPolice>();
    CarBuilder::WireDriver(*driver, frame, look, lanes);
    auto* front = frame.frontTrigger->AddComponent<CarFrontCollTrigerPolice>();
    front->carsObstaclesMovement = driver;
    driver->carFrontCollTriger = front;
    driver->envirCollTrigForTurns_L =
        frame.sideTriggerLeft->AddComponent<EnvirCollTrigForTurnsPolice>();
    driver->envirCollTrigForTurns_R =
        frame.sideTriggerRight->AddComponent<EnvirCollTrigForTurnsPolice>();

    auto* wheels = frame.root->AddComponent<WheelRotationPolice>();
    wheels->frontLeftWheel = frame.wheels.left.front();
    wheels->frontRightWheel = frame.wheels.right.front();
    wheels->rearLeftWheel = frame.wheels.left.back();
    wheels->rearRightWheel = frame.wheels.right.back();
    wheels->rotDuration = RotDuration::X;
    wheels->carsObstaclesMovement = driver;

    if (lamps) AddPursuit(frame, *driver, *lamps);
    return frame.root;
}

engine::Prefab Template(const TrafficLanes& lanes, bool withPursuit) {
    const CarLook look = PoliceCarLook();
    auto parts = std::make_shared<const CarParts>(CarParts::For(look));
    auto lamps = withPursuit ? std::make_shared<const SirenLamps>(MakeSirenLamps()) : nullptr;
    return {look.name, [look, parts, lamps, lanes](Transform* parent) {
                return BuildPoliceCar(look, *parts, lamps.get(), lanes, parent);
            }};
}

}  // namespace

engine::Prefab PoliceCarTemplate(const TrafficLanes& lanes) {
    return Template(lanes, true);
}

engine::Prefab PoliceTrafficCarTemplate(const TrafficLanes& lanes) {
    return Template(lanes, false);
}

}  // namespace game::content
