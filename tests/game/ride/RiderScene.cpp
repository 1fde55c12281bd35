#include "RiderScene.h"

#include <sstream>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/input/InputScript.h"
#include "engine/input/PlatformInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Projector.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "game/hud/GameUIController.h"
#include "game/ride/BrokenScreens.h"
#include "game/ride/CheckDeathReservCollider.h"
#include "game/ride/CrashParts.h"
#include "game/ride/InputsControllers.h"
#include "game/ride/PlayerControls.h"
#include "game/ride/RearUpBtn.h"
#include "game/ride/RideEffects.h"
#include "game/traffic/CarsObstaclesMovement.h"

namespace game {

namespace {

engine::GameObject* Child(const char* name, engine::GameObject& parent,
                          const glm::vec3& localPosition = glm::vec3(0.0f)) {
    engine::GameObject* child = engine::GameObject::Create(name, &parent.transform());
    child->transform().SetLocalPosition(localPosition);
    return child;
}

engine::GameObject* Wall(const char* name, float x) {
    engine::GameObject* wall = engine::GameObject::Create(name);
    wall->tag = "Border";
    wall->layer = RiderScene::kWallLayer;
    wall->transform().SetPosition({x, 1.0f, 0.0f});
    wall->AddComponent<engine::BoxCollider>()->SetSize({1.0f, 2.0f, 400.0f});
    return wall;
}

engine::ui::Button* RideButton(const char* name, engine::GameObject& hudObject,
                               ButtonName buttonName) {
    engine::GameObject* object = Child(name, hudObject);
    object->AddComponent<engine::ui::Sprite>();
    auto* button = object->AddComponent<engine::ui::Button>();
    object->AddComponent<InputsControllers>()->buttonName = buttonName;
    return button;
}

engine::AudioSource* SilentSource(engine::GameObject& object) {
    auto* source = object.AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    return source;
}

std::shared_ptr<engine::AudioClip> Clip(const char* name) {
    return engine::AudioClip::Create(name, std::vector<float>(441, 0.1f), 44100);
}

std::shared_ptr<engine::render::Material> NamedMaterial(const char* name) {
    return std::make_shared<engine::render::Material>(name);
}

engine::render::MeshRenderer* Renderer(engine::GameObject& object,
                                       std::vector<const char*> materialNames) {
    auto* renderer = object.AddComponent<engine::render::MeshRenderer>();
    std::vector<std::shared_ptr<engine::render::Material>> materials;
    for (const char* name : materialNames) materials.push_back(NamedMaterial(name));
    renderer->SetSharedMaterials(std::move(materials));
    return renderer;
}

}  // namespace

RiderScene::RiderScene() {
    engine::GameObject* road = engine::GameObject::Create("Road");
    road->tag = "Road";
    Child("TargetDirection", *road);
    Wall("LeftBorder", kBorderX + 0.5f);
    Wall("RightBorder", -kBorderX - 0.5f);

    engine::GameObject* hudObject = engine::GameObject::Create("GUI_CONTROLLER");
    hud = hudObject->AddComponent<GameUIController>();
    hud->brakesDriftDangeurIcon = Child("BrakesDriftDangeurIcon", *hudObject);
    hud->brakesDriftDangeurIcon->SetActive(false);
    engine::GameObject* wheelie = Child("RearUpBtn", *hudObject);
    hud->rearUpBtn_Sprite = wheelie->AddComponent<engine::ui::Sprite>();
    wheelieButton = wheelie->AddComponent<engine::ui::Button>();
    wheelie->AddComponent<RearUpBtn>();
    throttleButton = RideButton("AccelBtn", *hudObject, ButtonName::accelBtn);
    brakeButton = RideButton("DeccBtn", *hudObject, ButtonName::deccBtn);
    hornButton = RideButton("SignalBeepBtn", *hudObject, ButtonName::signalBeepBtn);

    engine::GameObject* player = engine::GameObject::Create("Player");
    player->tag = "Player";
    player->transform().SetPosition({0.0f, 0.5f, 0.0f});
    player->transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    rider = player->AddComponent<PlayerControls>();
    rider->bikeRigidBody = player->AddComponent<engine::Rigidbody>();
    rider->bikeRigidBody->SetKinematic(true);
    rider->audioSource = SilentSource(*player);
    rider->quickWindBlowSound = Clip("QuickWindBlow");

    engine::GameObject* bikeAndCam = Child("BikeAndCam", *player);
    rider->bikeAndCam_T = &bikeAndCam->transform();
    rider->CameraObject = Child("Camera", *bikeAndCam, {0.0f, 2.29f, 0.3f});
    rider->CameraObject->AddComponent<engine::render::Camera>();
    engine::GameObject* bike = Child("Bike", *bikeAndCam);
    bike->transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    rider->bikeT = &bike->transform();
    bodyRenderer = Renderer(*bike, {"Body", "Mirrors"});
    rider->bikeBodyRenderer = bodyRenderer;
    // Ahead of the rider: the bike body is turned half round.
    engine::GameObject* steerWheel = Child("SteerWheel", *bike, {0.0f, 1.2f, -0.6f});
    rider->steerWheelT = &steerWheel->transform();
    handlebarRenderer = Renderer(*Child("MirrorGlass", *steerWheel), {"Mirrors", "Frame"});
    lampRenderer = Renderer(*Child("Headlight", *steerWheel), {"Glass", "Chrome"});
    rider->bikeWheelRenderer = lampRenderer;
    rider->defaultMirrorsMaterial = NamedMaterial("MirrorsDefault");
    engine::GameObject* mirrorsCam = Child("RearMirrorsCam", *steerWheel, {0.0f, 0.45f, 0.1f});
    mirrorsCam->AddComponent<engine::render::Camera>()->targetTexture =
        engine::render::Texture::RenderTarget(64, 32);
    rider->rearMirrorsCamGO = mirrorsCam;
    engine::GameObject* needle = Child("SpeedArrow", *steerWheel);
    needle->transform().SetLocalEulerAngles({15.0f, 0.0f, 10.0f});
    rider->speedArrow_T = &needle->transform();
    rider->rightHandAnimator =
        Child("RightHand", *steerWheel)->AddComponent<engine::render::Animator>();
    rider->leftHandAnimator =
        Child("LeftHand", *steerWheel)->AddComponent<engine::render::Animator>();

    rider->frontLight = Child("FrontLight", *bike)->AddComponent<engine::render::Projector>();
    rider->speedoLight = Child("SpeedoLight", *bike)->AddComponent<engine::render::Light>();
    rider->signalBeepSound = SilentSource(*Child("SignalBeep", *bike));
    rider->signalBeepSound->clip = Clip("Horn");
    rider->brakesDriftSound = Child("BrakesDriftSound", *bike);
    rider->brakesDriftSound->SetActive(false);
    rider->dustParticles = Child("Dust", *bike);
    AddRideEffects(*player, *rider);

    rider->useMobileInputs = true;
    rider->EnemyAndWallLayer = (1u << kWallLayer) | (1u << kCarLayer);
    // The template's limits, a little inside the walls, until the rays measure them.
    rider->leftvalue = kBorderX - 1.0f;
    rider->rightvalue = -kBorderX + 1.0f;
}

RiderScene::~RiderScene() = default;

void RiderScene::RideAt(float steadySpeed) {
    rider->minSpeed = steadySpeed;
    rider->m_Topspeed = 2.0f * steadySpeed;
    rider->TargetSpeed = steadySpeed;
    rider->speed = steadySpeed;
}

void RiderScene::SetInputs(std::initializer_list<std::string> keysHeld, float tilt) {
    const std::set<std::string> next(keysHeld);
    std::ostringstream script;
    for (const std::string& key : heldKeys_) {
        if (!next.contains(key))
            script << R"({"t": 0, "key": ")" << key << R"(", "down": false})" << '\n';
    }
    for (const std::string& key : next) {
        if (!heldKeys_.contains(key))
            script << R"({"t": 0, "key": ")" << key << R"(", "down": true})" << '\n';
    }
    heldKeys_ = next;
    script << R"({"t": 0, "tilt": )" << tilt << "}\n";
    input->PlayScript(engine::InputScript::Parse(script.str()));
}

engine::GameObject* RiderScene::AddCar(float x, float z, const std::string& name) {
    engine.BeginConstruction();
    engine::GameObject* car = engine::GameObject::Create(name);
    car->tag = "Car";
    car->layer = kCarLayer;
    car->transform().SetPosition({x, 1.0f, z});
    auto* body = car->AddComponent<engine::Rigidbody>();
    body->SetKinematic(true);
    body->SetUseGravity(false);
    car->AddComponent<engine::BoxCollider>()->SetSize({2.0f, 1.5f, 4.5f});
    car->AddComponent<CarsObstaclesMovement>()->SetEnabled(false);
    engine.EndConstruction();
    return car;
}

CheckDeathReservCollider& RiderScene::AddCrashParts() {
    engine::GameObject& player = rider->gameObject();
    riderBody = player.AddComponent<engine::BoxCollider>();
    riderBody->SetSize({0.9f, 1.6f, 2.6f});
    riderBody->SetCenter({0.0f, 0.3f, 0.0f});
    engine::GameObject& bike = rider->bikeT->gameObject();
    CheckDeathReservCollider& crash = game::AddCrashParts(player, *rider, *riderBody, bike);

    AddBrokenScreens(hud->gameObject(), *hud);
    music = hud->gameObject().AddComponent<engine::AudioSource>();
    music->clip = Clip("Music");
    music->loop = true;
    hud->bgMusicAudioSource = music;
    return crash;
}

}  // namespace game
