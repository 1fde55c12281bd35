#include "engine/render/ResolutionScaler.h"

#include <algorithm>

#include "engine/render/QualitySettings.h"

namespace engine::render {

int ResolutionScaler::percent() const {
    const int chosen = QualitySettings::renderScale();
    return chosen == QualitySettings::kAutoRenderScale ? autoPercent_ : chosen;
}

double ResolutionScaler::MedianWork() {
    const std::size_t kept = std::min(sampleCount_, kMaxSamples);
    const auto begin = samples_.begin();
    const auto middle = begin + static_cast<std::ptrdiff_t>(kept / 2);
    std::nth_element(begin, middle, begin + static_cast<std::ptrdiff_t>(kept));
    return *middle;
}

void ResolutionScaler::AddFrame(double workSeconds, double now, double budgetSeconds) {
    if (!started_) {
        started_ = true;
        lastDecision_ = now;
    }
    samples_[sampleCount_ % kMaxSamples] = workSeconds;
    ++sampleCount_;
    if (QualitySettings::renderScale() != QualitySettings::kAutoRenderScale) return;
    if (now - lastDecision_ < kDecisionPeriod || sampleCount_ < kFramesToDecide) return;

    const double work = MedianWork();
    const auto costAt = [&](int percent) {
        const double ratio = static_cast<double>(percent) / autoPercent_;
        return work * ratio * ratio;
    };
    int next = autoPercent_;
    if (work > budgetSeconds) {
        next -= kStep;
        while (next - kStep >= QualitySettings::kMinRenderScale && costAt(next) > budgetSeconds)
            next -= kStep;
    } else if (autoPercent_ + kStep <= QualitySettings::kMaxRenderScale &&
               costAt(autoPercent_ + kStep) < budgetSeconds * kHeadroom) {
        next += kStep;
    }
    autoPercent_ =
        std::clamp(next, QualitySettings::kMinRenderScale, QualitySettings::kMaxRenderScale);
    // Each decision measures a second of its own: frames drawn at another scale say little
    // about this one.
    lastDecision_ = now;
    sampleCount_ = 0;
}

}  // namespace engine::render
