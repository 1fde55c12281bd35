#include "game/world/SwitchOffBehindRider.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/RequiredLookup.h"
#include "game/core/GameNames.h"

namespace game {

void SwitchOffBehindRider::Start() {
    rider_ = &engine::FindRequired(*this, object_name::Player).transform();
}

void SwitchOffBehindRider::Update() {
    const glm::vec3 fromRider = transform().position() - rider_->position();
    if (glm::dot(fromRider, rider_->forward()) < -behind) gameObject().SetActive(false);
}

}  // namespace game
