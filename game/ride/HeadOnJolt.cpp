#include "game/ride/HeadOnJolt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Time.h"

namespace game {

namespace {

/// How fast the nod and the shake die away (s) and how fast they swing (Hz).
constexpr float kNodDecay = 0.2f;
constexpr float kNodHz = 3.0f;
constexpr float kShakeDecay = 0.18f;
constexpr float kShakeHzAcross = 11.0f;
constexpr float kShakeHzUp = 15.0f;
constexpr float kRollDegrees = 4.0f;
constexpr float kRollHz = 5.0f;

float Swing(float hz, float t, float phase = 0.0f) {
    return std::sin(2.0f * std::numbers::pi_v<float> * hz * t + phase);
}

}  // namespace

void HeadOnJolt::Jolt() {
    if (jolted_) return;
    riderStart_ = transform().position();
    back_ = -transform().forward();
    cameraRest_ = camera->localPosition();
    cameraRestRotation_ = camera->localRotation();
    bikeRestRotation_ = bikeAndCamera->localRotation();
    elapsed_ = 0.0f;
    jolted_ = true;
    SetEnabled(true);
}

void HeadOnJolt::LateUpdate() {
    if (!jolted_) return;
    elapsed_ += engine::Time::deltaTime();
    const float t = std::min(elapsed_, kSeconds);

    const float rebound = std::min(t / kReboundSeconds, 1.0f);
    const float eased = 1.0f - (1.0f - rebound) * (1.0f - rebound) * (1.0f - rebound);
    transform().SetPosition(riderStart_ + back_ * (kReboundDistance * eased));
    bikeAndCamera->SetLocalRotation(bikeRestRotation_ *
                                    engine::math::AngleAxis(kKeelDegrees * eased, {0, 0, 1}));

    // Both die away to nothing by the end, so the view comes to rest where it was.
    const float fade = 1.0f - t / kSeconds;
    const float shake = kShake * std::exp(-t / kShakeDecay) * fade;
    camera->SetLocalPosition(cameraRest_ + glm::vec3(shake * Swing(kShakeHzAcross, t),
                                                     shake * Swing(kShakeHzUp, t, 1.0f), 0.0f));
    const float nod = kNodDegrees * std::exp(-t / kNodDecay) *
                      std::cos(2.0f * std::numbers::pi_v<float> * kNodHz * t) * fade;
    const float roll = kRollDegrees * std::exp(-t / kNodDecay) * Swing(kRollHz, t) * fade;
    camera->SetLocalRotation(cameraRestRotation_ * engine::math::EulerToQuat({nod, 0.0f, roll}));
    if (elapsed_ >= kSeconds) SetEnabled(false);
}

}  // namespace game
