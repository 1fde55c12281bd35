#include "game/content/highway/TunnelSegment.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/audio/AudioReverbZone.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/content/art/ModelObject.h"
#include "game/content/highway/TunnelArt.h"
#include "game/ride/CrashLayers.h"
#include "game/ride/TonnelTriggerController.h"
#include "game/world/TrackObject.h"

namespace game::content {
namespace {

/// The road and its barriers under the tube's lamps: darker than in daylight.
constexpr glm::vec4 kTunnelShade{0.55f, 0.55f, 0.58f, 1.0f};
/// The trigger stops short of the portals, so the lights come on once the bike is inside.
constexpr float kTriggerInset = 1.0f;
/// The echo is full all along the tube and gone this far beyond its ends.
constexpr float kEchoFade = 15.0f;
constexpr float kLampLightDrop = 0.6f;  ///< below the ceiling
constexpr float kLampLightRange = 28.0f;
constexpr float kLampLightIntensity = 1.4f;
constexpr glm::vec3 kLampLightColor{1.0f, 0.78f, 0.5f};

void Shade(engine::GameObject& model) {
    for (auto* renderer : model.GetComponentsInChildren<engine::render::MeshRenderer>())
        renderer->material().SetColor(kTunnelShade);
}

/// The lights, the echo and the trigger that tells the rider it is inside.
void AddTunnelInside(engine::Transform& root, const TunnelMeasures& m) {
    const float width = m.leftWallX - m.rightWallX;
    const float midX = (m.leftWallX + m.rightWallX) * 0.5f;
    engine::GameObject* inside =
        AddPivot("TonnelTrigger", root, {midX, m.innerHeight * 0.5f, -m.length * 0.5f});
    inside->layer = crash_layers::IgnoreRaycast;
    auto* volume = inside->AddComponent<engine::BoxCollider>();
    volume->SetSize({width, m.innerHeight, m.length - 2.0f * kTriggerInset});
    volume->SetTrigger(true);
    auto* echo = inside->AddComponent<engine::AudioReverbZone>();
    echo->reverbPreset = engine::ReverbPreset::Tunnel;
    echo->minDistance = m.length * 0.5f;
    echo->maxDistance = m.length * 0.5f + kEchoFade;
    inside->AddComponent<TonnelTriggerController>()->revervZone = echo;

    for (float z = -kTunnelLightSpacing * 0.5f; z > -m.length; z -= kTunnelLightSpacing) {
        auto* lamp = AddPivot("TunnelLight", root, {midX, m.innerHeight - kLampLightDrop, z})
                         ->AddComponent<engine::render::Light>();
        lamp->type = engine::render::LightType::Point;
        lamp->range = kLampLightRange;
        lamp->intensity = kLampLightIntensity;
        lamp->color = kLampLightColor;
    }
}

}  // namespace

engine::Prefab TunnelSegment(const HighwayTuning& highway, std::vector<int> notFollowedBy) {
    auto art = std::make_shared<const TunnelArt>(highway);
    std::string name(kTunnelSegmentName);
    return {name, [art, name, notFollowedBy](engine::Transform* parent) {
                const HighwayTuning& highway = art->road.highway;
                const float length = art->measures.length;
                engine::GameObject* root = engine::GameObject::Create(name, parent);
                engine::Transform& t = root->transform();
                AddSegmentTrack(*root, highway, length, notFollowedBy);

                const RoadStretch stretch = BuildRoadStretch(t, art->road);
                Shade(*stretch.asphalt);
                for (engine::GameObject* line : stretch.laneLines) Shade(*line);
                for (engine::GameObject* line : stretch.edgeLines) Shade(*line);
                for (engine::GameObject* border : stretch.borders) Shade(*border);

                AddModel("TunnelTube", t, art->tube);
                AddModel("TunnelLamps", t, art->lamps)
                    ->GetComponent<engine::render::MeshRenderer>()
                    ->SetSharedMaterial(art->lampGlow);
                AddModel("TunnelHill", t, art->hill);
                AddTunnelInside(t, art->measures);
                return root;
            }};
}

Tracks TunnelTrack(const HighwayTuning& highway, int indexInWorld, float probability) {
    Tracks tracks;
    tracks.track = TunnelSegment(highway, {indexInWorld});
    tracks.probability = probability;
    return tracks;
}

}  // namespace game::content
