// The bike's looks around the rider: mirrors simplified at the lowest quality, the sun's
// glare drifting with the lean, and the lights a tunnel switches on.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Projector.h"
#include "game/core/SettingsKeys.h"
#include "game/ride/PlayerControls.h"

namespace game {

namespace {

constexpr int kLowestQuality = 0;
constexpr int kHighestQuality = 2;
/// Where the glare sits in its pivot's space, and how far either side its centre may start.
constexpr float kFlareHeight = 4.05f;
constexpr float kFlareDepth = -3.0f;
constexpr float kFlareLeanShare = 1.0f / 3.0f;
constexpr float kFlareCentreSpread = 1.4f;
constexpr glm::vec4 kTunnelGlassGlow{0.3970588f, 0.3641551f, 0.2277249f, 1.0f};
constexpr glm::vec4 kDaylightGlassGlow{0.3823529f, 0.3823529f, 0.3823529f, 1.0f};

}  // namespace

void PlayerControls::ApplyGraphicsQuality() {
    if (keys::GraphicsSettings.Get() == kLowestQuality) {
        if (rearMirrorsCamGO) rearMirrorsCamGO->SetActive(false);
        // The glass may be part of the body's model or of the handlebar's; every one that
        // shows the mirror camera's picture gets the plain glass instead.
        UseDefaultMirrors(*bikeBodyRenderer);
        for (engine::render::MeshRenderer* renderer :
             steerWheelT->gameObject().GetComponentsInChildren<engine::render::MeshRenderer>(true))
            UseDefaultMirrors(*renderer);
    }
    const bool showFlare = keys::ShowSunLensFlare.Get() == 1;
    lensFlareT->gameObject().SetActive(showFlare);
    allowSunFlare = showFlare;
    if (showFlare)
        lensFlareCenterDelayX = engine::Random::Range(-kFlareCentreSpread, kFlareCentreSpread);
}

void PlayerControls::UseDefaultMirrors(engine::render::MeshRenderer& renderer) {
    std::vector<std::shared_ptr<engine::render::Material>> list = renderer.materials();
    for (std::shared_ptr<engine::render::Material>& material : list) {
        if (material->name == "Mirrors (Instance)") material = defaultMirrorsMaterial;
    }
    renderer.SetSharedMaterials(std::move(list));
}

void PlayerControls::SunFlareMoving() {
    if (allowSunFlare)
        lensFlareT->SetLocalPosition(
            {curSpin * kFlareLeanShare + lensFlareCenterDelayX, kFlareHeight, kFlareDepth});
}

void PlayerControls::SetOnTonnelLights() {
    isBikeInTonnel = true;
    frontLight->SetEnabled(true);
    frontLight->aspectRatio = kTunnelBeamAspect;
    if (keys::GraphicsSettings.Exists() && keys::GraphicsSettings.Get() == kHighestQuality &&
        speedoLight)
        speedoLight->SetEnabled(true);
    SetHeadlightGlassGlow(kTunnelGlassGlow);
    lensFlare->SetEnabled(false);
}

void PlayerControls::SetOffTonnelLights() {
    isBikeInTonnel = false;
    frontLight->SetEnabled(false);
    if (speedoLight) speedoLight->SetEnabled(false);
    SetHeadlightGlassGlow(kDaylightGlassGlow);
    lensFlare->SetEnabled(true);
}

void PlayerControls::SetHeadlightGlassGlow(const glm::vec4& emission) {
    for (const std::shared_ptr<engine::render::Material>& material : bikeWheelRenderer->materials())
        if (material->name == "Glass (Instance)") material->SetColor("_EmissionColor", emission);
}

}  // namespace game
