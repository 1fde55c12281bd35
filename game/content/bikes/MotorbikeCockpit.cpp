#include "game/content/bikes/MotorbikeCockpit.h"

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/content/art/GameLayers.h"
#include "game/content/art/ModelObject.h"
#include "game/content/art/Palette.h"
#include "game/content/bikes/RiderFigure.h"
#include "game/content/bikes/RiderHands.h"
#include "game/ride/PlayerControls.h"

namespace game::content {
namespace {

using engine::render::Material;
using engine::render::MeshBuilder;
using engine::render::Texture;

// Each mirror shows half the picture, about a hundred pixels across in a 720-line window: a
// larger picture would only cost the renderer pixels that the glass scales away.
constexpr int kMirrorTextureWidth = 200;
constexpr int kMirrorTextureHeight = 80;

/// The mirrors show the rear camera's picture, each its half, turned round as a mirror is.
/// side -1 is the left mirror.
std::shared_ptr<Material> MirrorMaterial(std::shared_ptr<engine::render::Texture> picture,
                                         float side) {
    // Both named "Mirrors": the rider looks the glass up by that name at the lowest quality.
    auto material = std::make_shared<Material>("Mirrors");
    material->mainTexture = std::move(picture);
    // The camera looks back, so the rider's left is the picture's right half; the picture's
    // rows run from the bottom up, the glass's from the top.
    material->mainTextureScale = {-0.5f, -kMirrorGlassWidth / kMirrorGlassHeight};
    material->mainTextureOffset = {side < 0.0f ? 1.0f : 0.5f, 1.0f};
    return material;
}

}  // namespace

CockpitArt::CockpitArt(const BikeLook& look)
    : look(look),
      frontEnd(FrontEndMesh(look)),
      headlight(HeadlightMesh(look)),
      instruments(look),
      glove(GloveMesh()),
      forearms(ForearmsMesh(look)),
      mirrorGlass(MeshBuilder::PlaneStrip(kMirrorGlassWidth, kMirrorGlassHeight, 1)),
      headlightGlass(std::make_shared<Material>("Glass")),
      defaultMirrors(std::make_shared<Material>("MirrorsDefault", palette::MirrorGlass)) {}

void BuildCockpit(const CockpitArt& art, engine::Transform& model, PlayerControls& rider) {
    engine::GameObject* steerWheel = AddPivot("SteerWheel", model, art.look.steeringPivot);
    rider.steerWheelT = &steerWheel->transform();
    engine::Transform& t = steerWheel->transform();
    auto mirrorPicture = Texture::RenderTarget(kMirrorTextureWidth, kMirrorTextureHeight);
    AddModel("FrontEnd", t, art.frontEnd);
    engine::GameObject* lamp = AddModel("HeadlightGlass", t, art.headlight);
    auto* lampRenderer = lamp->GetComponent<engine::render::MeshRenderer>();
    lampRenderer->SetSharedMaterial(art.headlightGlass);
    rider.bikeWheelRenderer = lampRenderer;

    BuildInstruments(art.look, art.instruments, t, model, rider);

    for (float side : {-1.0f, 1.0f}) {
        engine::GameObject* glass = AddModel(
            side < 0.0f ? "MirrorGlass_Left" : "MirrorGlass_Right", t, art.mirrorGlass,
            MirrorGlassPosition(art.look, side) - glm::vec3(0.0f, kMirrorGlassHeight * 0.5f, 0.0f),
            {-90.0f, 0.0f, 0.0f});
        glass->GetComponent<engine::render::MeshRenderer>()->SetSharedMaterial(
            MirrorMaterial(mirrorPicture, side));
    }

    AddModel("Forearms", t, art.forearms);
    engine::GameObject* right = AddModel("RightHand", t, art.glove, GripPosition(art.look, 1.0f));
    rider.rightHandAnimator = right->AddComponent<engine::render::Animator>();
    AddThrottleClips(*rider.rightHandAnimator);
    engine::GameObject* left = AddModel("LeftHand", t, art.glove, GripPosition(art.look, -1.0f));
    rider.leftHandAnimator = left->AddComponent<engine::render::Animator>();
    AddGearChangeClips(*rider.leftHandAnimator);

    // The camera behind the mirrors sees the road behind, not the rider or the bike.
    engine::GameObject* mirrorsCam =
        AddPivot("RearMirrorsCam", model, art.look.steeringPivot + glm::vec3(0.0f, 0.45f, 0.1f),
                 {4.0f, 180.0f, 0.0f});
    auto* mirrorView = mirrorsCam->AddComponent<engine::render::Camera>();
    mirrorView->fieldOfView = 28.0f;
    mirrorView->depth = -1.0f;
    mirrorView->targetTexture = mirrorPicture;
    mirrorView->cullingMask = ~layers::Mask(layers::RiderModel);
    rider.rearMirrorsCamGO = mirrorsCam;
    rider.defaultMirrorsMaterial = art.defaultMirrors;
}

}  // namespace game::content
