#include "engine/input/TiltCalibration.h"

#include <algorithm>
#include <cmath>

#include "engine/core/MathUtil.h"

namespace engine {

float TiltCalibration::AngleOf(float reading) {
    if (!std::isfinite(reading)) return 0.0f;
    return std::asin(std::clamp(reading, -1.0f, 1.0f)) / math::kDegToRad;
}

bool TiltCalibration::Usable(float neutralAngle, float fullTiltAngle) {
    return std::isfinite(neutralAngle) && std::isfinite(fullTiltAngle) &&
           std::fabs(neutralAngle) <= 90.0f && std::fabs(fullTiltAngle) <= 90.0f &&
           std::fabs(fullTiltAngle - neutralAngle) >= kMinSpanDegrees;
}

float TiltCalibration::Apply(float reading) const {
    const TiltCalibration& used = Usable(neutralAngle, fullTiltAngle) ? *this : TiltCalibration{};
    const float span = std::fabs(used.fullTiltAngle - used.neutralAngle);
    return std::clamp((AngleOf(reading) - used.neutralAngle) / span, -1.0f, 1.0f);
}

}  // namespace engine
