#include "game/menu/PassingBike.h"

#include <algorithm>

#include "engine/core/MathUtil.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

float PassingBike::Progress(float part) {
    const float t = std::clamp(part, 0.0f, 1.0f);
    // Speed falls from 1.2 to 0.8 of the average over the ride.
    return 1.2f * t - 0.2f * t * t;
}

void PassingBike::OnEnable() {
    elapsed_ = 0.0f;
    transform().SetPosition(from);
}

void PassingBike::Update() {
    elapsed_ += engine::Time::deltaTime();
    const float part = duration > 0.0f ? elapsed_ / duration : 1.0f;
    transform().SetPosition(engine::math::Lerp(from, to, Progress(part)));
}

}  // namespace game
