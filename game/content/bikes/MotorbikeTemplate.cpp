#include "game/content/bikes/MotorbikeTemplate.h"

#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Projector.h"
#include "game/content/art/GameLayers.h"
#include "game/content/art/ModelObject.h"
#include "game/content/art/Tuning.h"
#include "game/content/bikes/MotorbikeCockpit.h"
#include "game/content/bikes/MotorbikeModel.h"
#include "game/content/bikes/RiderFigure.h"
#include "game/content/bikes/RiderSounds.h"
#include "game/content/cars/TrafficRig.h"
#include "game/core/GameNames.h"
#include "game/modes/ScoreParts.h"
#include "game/ride/CrashParts.h"
#include "game/ride/DriftSquealFade.h"
#include "game/ride/PlayerControls.h"
#include "game/ride/RideEffects.h"
#include "game/ride/ViewCurtain.h"
#include "game/sound/SoudController.h"

namespace game::content {
namespace {

using engine::render::Material;

/// The rider's root rides this high: its rays run half a unit over the asphalt.
constexpr float kRideHeight = 0.5f;
constexpr float kCameraPitchDegrees = 13.0f;  ///< down, so the bar and dial are in view
constexpr float kCameraFieldOfView = 64.0f;

/// The meshes of one bike, made once per template and shared by its clones.
struct BikeArt {
    std::string motorbikeName;
    BikeLook look;
    BikeTuning tuning;
    std::shared_ptr<engine::render::Mesh> body, windscreen, rider;
    std::shared_ptr<Material> windscreenGlass;
    std::shared_ptr<const CockpitArt> cockpit;
};

std::shared_ptr<const BikeArt> MakeArt(std::string_view motorbikeName) {
    auto art = std::make_shared<BikeArt>();
    const bool known = IsMotorbikeName(motorbikeName);
    art->motorbikeName = known ? std::string(motorbikeName) : std::string(motorbike::YamahaYZF750R);
    art->look = LookOf(art->motorbikeName);
    art->tuning = Tuning::Game().Bike(art->motorbikeName);
    art->body = BodyMesh(art->look);
    art->windscreen = WindscreenMesh(art->look);
    art->rider = RiderBodyMesh(art->look);
    art->windscreenGlass =
        std::make_shared<Material>("Windscreen", glm::vec4(0.55f, 0.66f, 0.78f, 0.35f));
    art->windscreenGlass->transparent = true;
    art->cockpit = std::make_shared<const CockpitArt>(art->look);
    return art;
}

engine::AudioSource* AddSource(engine::GameObject& object, std::shared_ptr<engine::AudioClip> clip,
                               bool loop) {
    auto* source = object.AddComponent<engine::AudioSource>();
    source->clip = std::move(clip);
    source->loop = loop;
    source->playOnAwake = loop;
    return source;
}

/// The drift's sound object, on while the bike drifts, and beside it the squeal that fades in
/// and out after it.
engine::GameObject* AddDriftSound(engine::Transform& model) {
    engine::GameObject* drift = AddPivot("BrakesDriftSound", model);
    drift->SetActive(false);
    engine::GameObject* squeal = AddPivot("BrakesDriftSqueal", model);
    auto* fade = squeal->AddComponent<DriftSquealFade>();
    fade->drifting = drift;
    fade->squeal = AddSource(*squeal, sounds::BrakesDrift(), true);
    fade->squeal->playOnAwake = false;
    fade->squeal->volume = 0.0f;
    return drift;
}

/// Dust kicked up behind the rear tyre.
const engine::render::ParticleSettings kDust{.startLifetimeMin = 0.5f,
                                             .startLifetimeMax = 0.9f,
                                             .startSpeedMin = 1.5f,
                                             .startSpeedMax = 3.5f,
                                             .startSizeMin = 0.25f,
                                             .startSizeMax = 0.45f,
                                             .startColor = {0.78f, 0.74f, 0.66f, 0.35f},
                                             .endColor = {0.78f, 0.74f, 0.66f, 0.0f},
                                             .endSizeScale = 3.0f,
                                             .drag = 1.5f,
                                             .coneAngle = 30.0f,
                                             .maxParticles = 60,
                                             .rateOverTime = 24.0f};

engine::GameObject* AddDust(engine::Transform& model) {
    engine::GameObject* dust =
        AddPivot("Dust", model, {0.0f, 0.05f, kRearContactZ - 0.2f}, {0.0f, 180.0f, 0.0f});
    auto* particles = dust->AddComponent<engine::render::ParticleSystem>();
    particles->ApplySettings(kDust);
    return dust;
}

void SetLayerBelow(engine::Transform& t, int layer) {
    t.gameObject().layer = layer;
    for (engine::Transform* child : t.children()) SetLayerBelow(*child, layer);
}

void ApplyTuning(PlayerControls& rider, const BikeTuning& tuning) {
    rider.minSpeed = tuning.minSpeed;
    rider.m_Topspeed = tuning.m_Topspeed;
    rider.powerRange = tuning.powerRange;
    rider.brakeRange = tuning.brakeRange;
    rider.maxWheelSpin = tuning.maxWheelSpin;
    rider.Deathdist = tuning.Deathdist;
    rider.m_RevRangeBoundary = tuning.m_RevRangeBoundary;
}

engine::GameObject* BuildMotorbike(const BikeArt& art, engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::Create("Motorbike_" + art.motorbikeName, parent);
    root->tag = tag::Player;
    engine::Transform& t = root->transform();
    t.SetLocalPosition({0.0f, kRideHeight, 0.0f});
    t.SetLocalEulerAngles({0.0f, 180.0f, 0.0f});

    auto* rider = root->AddComponent<PlayerControls>();
    ApplyTuning(*rider, art.tuning);
    rider->isMetricSystem = true;
    rider->useMobileInputs = true;
    rider->EnemyAndWallLayer = layers::EnemyAndWall;
    // Nothing counts as ground: the rider never leaves the road in a ride, and the jump
    // belongs to the wings power-up, which the game scene does not carry.
    rider->GroundLayer = 0;
    const std::array<float, 2> faces = Tuning::Game().highway.BarrierFaceXs();
    rider->rightvalue = faces[0];
    rider->leftvalue = faces[1];
    // The ride starts in the middle of the inner lane of the rider's own direction, not on a
    // lane line where the traffic would pass on either side: lanes are to the rider's right
    // (world -x) of the road's middle.
    rider->PartialDist = rider->HorizontalMoveValue = -Tuning::Game().highway.laneCenters[1];
    rider->bikeRigidBody = root->AddComponent<engine::Rigidbody>();
    rider->bikeRigidBody->SetKinematic(true);
    auto* collider = root->AddComponent<engine::BoxCollider>();
    collider->SetSize({0.9f, 1.6f, 2.6f});
    collider->SetCenter({0.0f, 0.3f, 0.0f});
    // At the box's centre the box is the kinematic body's whole shape (as for the cars).
    rider->bikeRigidBody->SetCenterOfMass(collider->center());
    rider->audioSource = AddSource(*root, nullptr, false);
    rider->quickWindBlowSound = sounds::QuickWindBlow();

    engine::GameObject* bikeAndCam =
        AddPivot(std::string(child_name::BikeAndCamera), t, {0.0f, -kRideHeight, kRearContactZ});
    rider->bikeAndCam_T = &bikeAndCam->transform();
    engine::GameObject* camera = AddPivot("Camera", bikeAndCam->transform(),
                                          {0.0f, kCameraRestHeight, kEyePosition.z - kRearContactZ},
                                          {kCameraPitchDegrees, 0.0f, 0.0f});
    camera->tag = tag::MainCamera;
    auto* view = camera->AddComponent<engine::render::Camera>();
    view->fieldOfView = kCameraFieldOfView;
    view->nearClipPlane = 0.2f;
    view->farClipPlane = 1200.0f;
    rider->CameraObject = camera;

    // The rider's lean turns the body half round from its own axes; the model inside turns
    // it back, so the model is built with +z ahead.
    engine::GameObject* bike = AddPivot(std::string(child_name::BikeSkin), bikeAndCam->transform(),
                                        {0.0f, 0.0f, -kRearContactZ}, {0.0f, 180.0f, 0.0f});
    rider->bikeT = &bike->transform();
    engine::GameObject* model = AddPivot("Model", bike->transform(), {}, {0.0f, 180.0f, 0.0f});
    engine::Transform& m = model->transform();
    rider->bikeBodyRenderer =
        AddModel("Body", m, art.body)->GetComponent<engine::render::MeshRenderer>();
    AddModel("Rider", m, art.rider);
    if (art.windscreen)
        AddModel("Windscreen", m, art.windscreen)
            ->GetComponent<engine::render::MeshRenderer>()
            ->SetSharedMaterial(art.windscreenGlass);

    BuildCockpit(*art.cockpit, m, *rider);

    engine::GameObject* lamp =
        AddPivot("FrontLight", m, art.look.headlight + glm::vec3(0, 0, 0.1f));
    rider->frontLight = lamp->AddComponent<engine::render::Projector>();
    rider->frontLight->farClipPlane = 60.0f;
    rider->dustParticles = AddDust(m);
    rider->signalBeepSound = AddSource(*AddPivot("SignalBeep", m), sounds::Horn(), true);
    rider->signalBeepSound->playOnAwake = false;
    rider->brakesDriftSound = AddDriftSound(m);
    SetLayerBelow(m, layers::RiderModel);

    AddScoreParts(*root, *rider);
    AddCrashParts(*root, *rider, *collider, *model);
    AddEngineSound(*root, *rider);
    AttachTrafficZones(*root, Tuning::Game().highway.laneCenters);
    AddRideEffects(*root, *rider, art.look.frontWheelZ - kRearContactZ);
    AddViewCurtain(*root, *view);
    return root;
}

}  // namespace

engine::Prefab MotorbikeTemplate(std::string_view motorbikeName) {
    std::shared_ptr<const BikeArt> art = MakeArt(motorbikeName);
    return {"Motorbike_" + art->motorbikeName,
            [art](engine::Transform* parent) { return BuildMotorbike(*art, parent); }};
}

}  // namespace game::content
