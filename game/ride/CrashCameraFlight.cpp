#include "game/ride/CrashCameraFlight.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Time.h"

namespace game {

namespace {

/// Its rolling and turning to the wreck are done this far into the flight.
constexpr float kTurnedBy = 0.7f;

float EaseOut(float t) {
    return 1.0f - (1.0f - t) * (1.0f - t);
}

}  // namespace

void CrashCameraFlight::Launch(const Throw& throwing) {
    if (launched_) return;
    throw_ = throwing;
    start_ = transform().position();
    startRotation_ = transform().rotation();
    end_ = Landing(start_);
    elapsed_ = 0.0f;
    launched_ = true;
    SetEnabled(true);
}

glm::vec3 CrashCameraFlight::Landing(const glm::vec3& start) const {
    glm::vec3 level{throw_.direction.x, 0.0f, throw_.direction.z};
    level = glm::length(level) > 1e-4f ? glm::normalize(level) : transform().forward();
    const float distance =
        std::clamp(throw_.shownSpeed * kMetresPerShownSpeed, kMinDistance, kMaxDistance);
    glm::vec3 end = start + level * distance;
    end.y = throw_.groundY + kRestHeight;
    const auto inside = [this](float x) { return std::clamp(x, throw_.minX, throw_.maxX); };
    end.x = inside(end.x);
    if (!throw_.wreck) return end;
    // Bounced off the car's side: on the side the bike was, or over the car when a barrier
    // leaves no room there.
    const float carX = throw_.wreck->position().x;
    const float clearance = throw_.wreckHalfWidth + kWreckClearance;
    if (std::abs(end.x - carX) >= clearance) return end;
    const float side = start.x >= carX ? 1.0f : -1.0f;
    end.x = inside(carX + side * clearance);
    if (std::abs(end.x - carX) < clearance - 1e-3f) end.x = inside(carX - side * clearance);
    return end;
}

glm::vec3 CrashCameraFlight::LookedAt() const {
    const glm::vec3 wreck = throw_.wreck ? throw_.wreck->position() : throw_.crashPoint;
    return {wreck.x, throw_.groundY + kWreckLookHeight, wreck.z};
}

void CrashCameraFlight::LateUpdate() {
    if (!launched_) return;
    elapsed_ += engine::Time::deltaTime();
    const float t = std::min(elapsed_ / kSeconds, 1.0f);
    const float along = EaseOut(t);

    // Along the road with a falling arc: it never drops below where it comes to lie.
    glm::vec3 position = start_ + (end_ - start_) * along;
    position.y = engine::math::ULerp(start_.y, end_.y, t * t) + kArcHeight * 4.0f * t * (1.0f - t);
    transform().SetPosition(position);

    glm::vec3 toWreck = LookedAt() - position;
    if (glm::length(toWreck) < 1e-3f) toWreck = end_ - start_;
    const float turned = std::min(t / kTurnedBy, 1.0f);
    const glm::quat facing = engine::math::Slerp(
        startRotation_, engine::math::LookRotation(glm::normalize(toWreck)), EaseOut(turned));
    const float roll = kTumbleDegrees * EaseOut(turned) + kRestRoll * t;
    transform().SetRotation(facing * engine::math::AngleAxis(roll, {0.0f, 0.0f, 1.0f}));
}

}  // namespace game
