#include "game/world/destroyself.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/ride/PlayerControls.h"
#include "game/world/TrackObject.h"

namespace game {

void destroyself::Start() {
    player = engine::GameObject::Find("Player");
    rider_ = player->GetComponent<PlayerControls>();
}

void destroyself::OnTriggerExit(engine::Collider& other) {
    if (other.gameObject().name != "Player")
        return;
    if (t->UseMultipleRefPoints)
        t->destroyOtherTracks(id);
    StartRoutine(ReturnSegmentLater());
}

engine::Routine destroyself::ReturnSegmentLater() {
    co_await engine::Wait{timer};
    if (!rider_->dead)
        t->ReturnToPool();
}

}  // namespace game
