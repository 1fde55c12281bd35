#include "game/content/modes/CheckpointGate.h"

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/content/art/MeshParts.h"
#include "game/content/art/ModelObject.h"
#include "game/content/art/Palette.h"
#include "game/content/cars/TrafficLayout.h"
#include "game/content/modes/TimeTrialSounds.h"
#include "game/modes/CheckPointSound.h"

namespace game::content {
namespace {

using engine::render::MeshBuilder;

constexpr float kHalfSpan = 18.0f;  ///< the posts, beyond the barriers at about 16.4
constexpr float kHeight = 7.5f;     ///< the beam's underside
constexpr float kSquare = 1.0f;
constexpr glm::vec4 kBlack{0.05f, 0.05f, 0.06f, 1.0f};
constexpr glm::vec4 kLampGreen{0.15f, 1.0f, 0.35f, 1.0f};

std::shared_ptr<engine::render::Mesh> GateMesh() {
    MeshParts parts;
    for (float side : {-1.0f, 1.0f}) {
        parts.Add(MeshBuilder::Box({0.7f, kHeight + 1.6f, 0.7f}, palette::Metal),
                  {side * kHalfSpan, (kHeight + 1.6f) / 2, 0.0f});
        parts.Add(MeshBuilder::Box({1.4f, 0.3f, 1.4f}, palette::ConcreteDark),
                  {side * kHalfSpan, 0.15f, 0.0f});
    }
    parts.Add(MeshBuilder::Box({2 * kHalfSpan + 0.7f, 0.5f, 0.6f}, palette::Metal),
              {0.0f, kHeight + 1.35f, 0.0f});
    // The banner: two rows of black and white squares, facing both ways.
    const int across = static_cast<int>(2 * (kHalfSpan - 1.0f) / kSquare);
    for (int row = 0; row < 2; ++row) {
        for (int i = 0; i < across; ++i) {
            const float x = -kHalfSpan + 1.0f + kSquare * (static_cast<float>(i) + 0.5f);
            const glm::vec4 color = (i + row) % 2 == 0 ? kBlack : palette::SignWhite;
            parts.Add(MeshBuilder::Box({kSquare, kSquare, 0.12f}, color),
                      {x, kHeight + 0.6f - kSquare * static_cast<float>(row), 0.0f});
        }
    }
    return parts.Merge("CheckpointGate");
}

std::shared_ptr<engine::render::Mesh> LampStripMesh() {
    return MeshBuilder::Box({2 * (kHalfSpan - 1.0f), 0.18f, 0.16f}, glm::vec4(1.0f));
}

}  // namespace

engine::Prefab CheckpointGate() {
    auto mesh = GateMesh();
    auto strip = LampStripMesh();
    auto glow = GlowingMaterial("CheckpointLamp", kLampGreen, kLampGreen);
    auto paint = VertexColourMaterial();
    return {kCheckpointGateName, [mesh, strip, glow, paint](engine::Transform* parent) {
                auto* gate = engine::GameObject::Create(kCheckpointGateName, parent);
                gate->AddComponent<engine::render::MeshRenderer>(mesh, paint);
                auto* lamps = engine::GameObject::Create("LampStrip", &gate->transform());
                lamps->transform().SetLocalPosition({0.0f, kHeight - 0.6f, 0.0f});
                lamps->AddComponent<engine::render::MeshRenderer>(strip, glow);

                auto* zone = engine::GameObject::Create("CheckPointSound", &gate->transform());
                zone->layer = kTrafficTriggerLayer;
                auto* volume = zone->AddComponent<engine::BoxCollider>();
                volume->SetTrigger(true);
                volume->SetCenter({0.0f, 2.0f, 10.0f});
                volume->SetSize({2 * kHalfSpan, 4.0f, 20.0f});
                auto* source = zone->AddComponent<engine::AudioSource>();
                source->playOnAwake = false;
                auto* sound = zone->AddComponent<CheckPointSound>();
                sound->audioSource = source;
                sound->winFastJetSound = sounds::CheckpointWhoosh();
                return gate;
            }};
}

}  // namespace game::content
