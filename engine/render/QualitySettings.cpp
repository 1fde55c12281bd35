#include "engine/render/QualitySettings.h"

#include <algorithm>
#include <array>

namespace engine::render {
namespace {
constexpr std::array<QualityProfile, QualitySettings::kLevelCount> kProfiles{{
    {false, 0, 0.25f, 0.6f},
    {false, 0, 0.5f, 0.8f},
    {true, 4, 1.0f, 1.0f},
}};
int gLevel = QualitySettings::kLevelCount - 1;
int gRenderScale = QualitySettings::kAutoRenderScale;
}  // namespace

int QualitySettings::GetQualityLevel() {
    return gLevel;
}

void QualitySettings::SetQualityLevel(int level) {
    gLevel = std::clamp(level, 0, kLevelCount - 1);
}

const QualityProfile& QualitySettings::profile() {
    return kProfiles[static_cast<size_t>(gLevel)];
}

int QualitySettings::renderScale() {
    return gRenderScale;
}

void QualitySettings::SetRenderScale(int percent) {
    gRenderScale = percent == kAutoRenderScale
                       ? percent
                       : std::clamp(percent, kMinRenderScale, kMaxRenderScale);
}

}  // namespace engine::render
