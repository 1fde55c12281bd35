#include "game/world/destroyself.h"

#include "engine/core/GameObject.h"
#include "engine/core/RequiredLookup.h"
#include "engine/physics/Collider.h"
#include "game/core/GameNames.h"
#include "game/ride/PlayerControls.h"
#include "game/world/TrackObject.h"

namespace game {

void destroyself::Start() {
    player = &engine::FindRequired(*this, object_name::Player);
    rider_ = &engine::GetRequiredComponent<PlayerControls>(*this, *player);
}

void destroyself::OnTriggerExit(engine::Collider& other) {
    if (other.gameObject().name != object_name::Player) return;
    if (t->UseMultipleRefPoints) t->destroyOtherTracks(id);
    StartRoutine(ReturnSegmentLater());
}

engine::Routine destroyself::ReturnSegmentLater() {
    co_await engine::Wait{timer};
    if (!rider_->dead) t->ReturnToPool();
}

}  // namespace game
