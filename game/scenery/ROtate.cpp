#include "game/scenery/ROtate.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/scenery/SceneryRandom.h"

namespace game {

void ROtate::Awake() {
    rest_ = transform().localRotation();
}

void ROtate::Update() {
    const float dt = engine::Time::deltaTime();
    timer += dt;
    if (timer > kTurnSeconds) {
        timer = 0.0f;
        sign = scenery_random::Value() > 0.5f ? 1.0f : -1.0f;
    }
    transform().Rotate({0.0f, 0.0f, 1.0f}, sign * kDegreesPerSecond * dt, engine::Space::Self);
}

void ROtate::OnDisable() {
    transform().SetLocalRotation(rest_);
}

}  // namespace game
