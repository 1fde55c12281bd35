#include "game/world/TrackObject.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RequiredLookup.h"
#include "game/core/GameNames.h"
#include "game/world/TriggerEnter.h"
#include "game/world/WorldManager.h"
#include "game/world/destroyself.h"

namespace game {
namespace {
constexpr int kIgnoreRaycastLayer = 2;
}  // namespace

void TrackObject::Awake() {
    EnterTrigger->layer = kIgnoreRaycastLayer;
    EnterTrigger->AddComponent<TriggerEnter>()->t = this;
    if (UseMultipleRefPoints) {
        for (int i = 0; i < BranchCount(); ++i)
            FitExitTrigger(*ExitTriggers[static_cast<size_t>(i)], i);
    } else {
        FitExitTrigger(*ExitTrigger, 0);
    }
}

void TrackObject::Start() {
    player = &engine::FindRequired(*this, object_name::Player);
    if (engine::GameObject* manager = engine::GameObject::FindWithTag(tag::GameManager))
        worldmanager = manager->GetComponent<WorldManager>();
    else
        engine::Log::Error("Could not find the GameManager");
}

void TrackObject::Update() {
    if (!yes || !worldmanager) return;
    if (HasTurns && !canCreate) return;
    const engine::Transform& end = NextTrackRefPoint->transform();
    if (glm::distance(player->transform().position(), end.position()) >= SignalDistance) return;
    if (hasEnteredCheck) return;
    if (UseMultipleRefPoints) {
        for (int i = 0; i < BranchCount(); ++i) {
            const engine::Transform& start = nextTrackPoints[static_cast<size_t>(i)]->transform();
            TrackObject* branch = worldmanager->receiveSignal2(start.position(), start.rotation(),
                                                               NextTrackException);
            TrackObjects[static_cast<size_t>(i)] = branch;
            if (branch) branch->hasEnteredCheck = true;
        }
    } else {
        worldmanager->receiveSignal(end.position(), end.rotation(), NextTrackException);
    }
    yes = false;
}

void TrackObject::destroyOtherTracks(int exceptionID) {
    for (int i = 0; i < BranchCount(); ++i) {
        TrackObject* branch = TrackObjects[static_cast<size_t>(i)];
        if (i != exceptionID && branch) branch->ReturnToPool();
    }
}

void TrackObject::ReturnToPool() {
    yes = true;
    canCreate = false;
    hasEnteredCheck = false;
    gameObject().SetActive(false);
}

int TrackObject::BranchCount() const {
    return std::clamp(numPoints, 0, kMaxForkBranches);
}

void TrackObject::FitExitTrigger(engine::GameObject& trigger, int id) {
    trigger.layer = kIgnoreRaycastLayer;
    auto* exit = trigger.AddComponent<destroyself>();
    exit->t = this;
    exit->timer = DestroyTimer;
    exit->id = id;
}

}  // namespace game
