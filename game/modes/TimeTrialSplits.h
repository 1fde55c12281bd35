#pragma once
// The time trial against its best run, on the time-trial controller's object. At the start
// it reads the best run on this motorbike at this location (GhostRun.h); a file it refuses is
// named in the log with the reason, kept aside as "<file>.rejected" when a new best replaces
// it, and the race goes on as a first one.
//
// With a best run, a translucent ghost bike rides its line (on a layer of its own with no
// collider: it never touches a car or the rider and never counts as a close overtake), shown
// once it is a few units clear of the rider, and at each checkpoint and the finish a split
// rises under the clock: how many seconds this run is ahead (green, "-1.3s") or behind (red,
// "+0.8s") of the best one there.
//
// The rider's line is kept every sampleInterval seconds of the race; a win faster than the
// best run, or the first win, becomes the new best run.

#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "game/modes/GhostRun.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class TimeTrialController;

class TimeTrialSplits : public engine::Component {
  public:
    /// Seconds between the samples of the rider's line.
    static constexpr float kSampleInterval = 0.1f;
    /// Nearer than this to the rider (along the road) the ghost is not shown: it would sit
    /// round the rider's own eyes.
    static constexpr float kGhostHiddenWithin = 5.0f;

    TimeTrialController* controller = nullptr;  ///< the race, set by the template
    engine::Prefab ghostBikePrefab;             ///< the ghost's bike and rider
    engine::Prefab splitLabelAhead;             ///< a green split, text filled in
    engine::Prefab splitLabelBehind;            ///< a red split, text filled in

    /// Reads the best run and puts its ghost on the road.
    void Start() override;
    /// Keeps the rider's line and moves the ghost along the best one.
    void Update() override;

    /// The race passed checkpoint mark (0 to 3, 4 the finish) at elapsed seconds: shows the
    /// split; at the finish keeps the run when it is the best.
    void MarkPassed(int mark, float elapsed);

    /// The best run read at the start, if any.
    const std::optional<GhostRun>& bestRun() const { return best_; }
    /// The last split shown (s, negative ahead); none yet.
    std::optional<float> lastSplit() const { return lastSplit_; }
    /// The ghost bike; none without a best run.
    engine::GameObject* ghost() const { return ghost_; }

    /// A split as the HUD shows it: "-1.3s" ahead, "+0.8s" behind, "0.0s" level.
    static std::string SplitText(float split);

  private:
    void Record(float elapsed);
    void MoveGhost(float elapsed);
    void KeepRun();

    std::optional<GhostRun> best_;
    bool bestRejected_ = false;  ///< a file was there but refused
    GhostRun run_;               ///< this race, so far
    std::optional<float> lastSplit_;
    engine::GameObject* ghost_ = nullptr;
    engine::Transform* rider_ = nullptr;
    glm::vec2 lastPosition_{0.0f};  ///< the rider's (x, z) at the last frame
    float lastElapsed_ = 0.0f;
    bool recording_ = true;
};

}  // namespace game
