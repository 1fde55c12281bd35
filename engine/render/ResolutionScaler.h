#pragma once
// Chooses the render scale from how long frames take, so that a slow renderer (a phone's,
// or a desktop drawing in software) keeps its frame rate by drawing the world at fewer
// pixels. It moves in steps of kStep percent and at most once a second: a change of
// resolution is visible, and the frames just after one say little about the new cost.
//
// The frames since the last decision are summed up by their median, so a one-off hitch (a
// scene load, a pool filling up) moves nothing. Going down it jumps straight to the step
// whose pixel count should fit the budget; going up it takes one step, and only when the
// larger picture should still fit with room to spare. Both guesses take the whole frame to
// grow with the pixel count, which overstates the cost of a larger picture: the scale then
// settles instead of swinging between two steps.

#include <array>
#include <cstddef>

namespace engine::render {

class ResolutionScaler {
  public:
    static constexpr int kStep = 10;                ///< percent
    static constexpr double kDecisionPeriod = 1.0;  ///< seconds between decisions, at least
    static constexpr int kFramesToDecide = 8;       ///< frames measured before a decision
    static constexpr double kHeadroom = 0.9;        ///< of the budget a step up must fit in

    /// Follows QualitySettings' render scale: a fixed percentage, or automatic.
    ResolutionScaler() = default;

    /// One frame's work in seconds, ending at now (seconds on a steady clock), against the
    /// budget (seconds a frame may take).
    void AddFrame(double workSeconds, double now, double budgetSeconds);

    /// The percentage of the window's width and height to draw the world at.
    int percent() const;

  private:
    double MedianWork();

    static constexpr std::size_t kMaxSamples = 256;
    int autoPercent_ = 100;
    double lastDecision_ = 0.0;  ///< when the last decision was taken
    bool started_ = false;
    std::array<double, kMaxSamples> samples_{};
    std::size_t sampleCount_ = 0;  ///< frames since the last decision, up to kMaxSamples kept
};

}  // namespace engine::render
