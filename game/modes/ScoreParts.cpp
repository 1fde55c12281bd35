#include "game/modes/ScoreParts.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/modes/CloseOvertakeLabelPrefab.h"
#include "game/modes/MultiplierScoreTrigger.h"
#include "game/modes/PlayerScoreUGUI.h"

namespace game {
namespace {

// Trigger volumes live on the layer that ray casts never hit, so that the rider's crash
// and border rays pass through the zone.
constexpr int kTriggerLayer = 2;

}  // namespace

ScoreParts AddScoreParts(engine::GameObject& bike, PlayerControls& rider,
                         const glm::vec3& zoneSize) {
    ScoreParts parts;
    parts.score = bike.AddComponent<PlayerScoreUGUI>();
    parts.score->playerControls = &rider;

    engine::GameObject* zone = engine::GameObject::Create("CloseOvertakeZone", &bike.transform());
    zone->layer = kTriggerLayer;
    auto* volume = zone->AddComponent<engine::BoxCollider>();
    volume->SetTrigger(true);
    volume->SetCenter({0.0f, zoneSize.y / 2, 0.0f});
    volume->SetSize(zoneSize);
    parts.closeOvertakes = zone->AddComponent<MultiplierScoreTrigger>();
    parts.closeOvertakes->playerControls = &rider;
    parts.closeOvertakes->playerScore = parts.score;
    parts.closeOvertakes->closeOvertakeAddScoreLabel_L =
        CloseOvertakeLabelPrefab(OvertakeSide::Left);
    parts.closeOvertakes->closeOvertakeAddScoreLabel_R =
        CloseOvertakeLabelPrefab(OvertakeSide::Right);
    return parts;
}

}  // namespace game
