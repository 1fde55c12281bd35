// The automatic gearbox and the engine revs. Each gear covers a quarter of the speed cap;
// the revs climb through a gear's band from a floor that rises with the gear (along a
// curve, so the low gears rev up quickest) to a ceiling that climbs with each gear towards 1.

#include <cmath>

#include "engine/core/MathUtil.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "game/ride/PlayerControls.h"

namespace game {

namespace {

/// Eases out: 1 - (1 - x)^2.
float CurveFactor(float x) {
    return 1.0f - (1.0f - x) * (1.0f - x);
}

}  // namespace

void PlayerControls::CalculateRevs() {
    CalculateGearFactor();
    const float gearNumFactor = static_cast<float>(cur_GearNum) / NoOfGears;
    const float revsRangeMin = m_RevRangeBoundary * CurveFactor(gearNumFactor);
    const float revsRangeMax = engine::math::ULerp(m_RevRangeBoundary, 1.0f, gearNumFactor);
    Revs = engine::math::ULerp(revsRangeMin, revsRangeMax, m_GearFactor);
    GearChanging();
}

void PlayerControls::CalculateGearFactor() {
    const float f = std::abs(speed / tempMaxSpeed);
    const float bandLow = static_cast<float>(cur_GearNum) / NoOfGears;
    const float bandHigh = static_cast<float>(cur_GearNum + 1) / NoOfGears;
    const float targetGearFactor = engine::math::InverseLerp(bandLow, bandHigh, f);
    m_GearFactor =
        engine::math::Lerp(m_GearFactor, targetGearFactor, engine::Time::deltaTime() * 5.0f);
}

void PlayerControls::GearChanging() {
    const float f = std::abs(speed / tempMaxSpeed);
    const int gear = cur_GearNum;
    const float downLimit = static_cast<float>(gear) / NoOfGears;
    const float upLimit = static_cast<float>(gear + 1) / NoOfGears;
    if (gear > 0 && f < downLimit) {
        --cur_GearNum;
        leftHandAnimator->SetBool("StartGearChange", true);
    }
    if (f > upLimit && cur_GearNum < NoOfGears - 1) {
        ++cur_GearNum;
        // The gear-change animation clears the flag itself when the hand is back.
        leftHandAnimator->SetBool("StartGearChange", true);
    }
}

}  // namespace game
