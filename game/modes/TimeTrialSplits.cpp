#include "game/modes/TimeTrialSplits.h"

#include <cmath>
#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/PersistentDataPath.h"
#include "engine/core/RequiredLookup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "game/core/GameNames.h"
#include "game/core/SettingsKeys.h"
#include "game/hud/GameUIController.h"
#include "game/modes/FixedText.h"
#include "game/modes/TimeTrialController.h"
#include "game/modes/TimeTrialTable.h"

namespace game {

namespace {

/// Across the road the ghost may be this near the rider and still hidden (units).
constexpr float kGhostHiddenAcross = 3.0f;

glm::vec2 Ground(const engine::Transform& t) {
    const glm::vec3 at = t.position();
    return {at.x, at.z};
}

}  // namespace

std::string TimeTrialSplits::SplitText(float split) {
    const std::string magnitude = FixedText(std::abs(split), 1);
    if (magnitude == "0.0") return "0.0s";
    return (split < 0.0f ? "-" : "+") + magnitude + "s";
}

void TimeTrialSplits::Start() {
    rider_ = &engine::FindRequiredWithTag(*this, tag::Player).transform();
    run_.motorbike = keys::MotorbikeName.Get();
    run_.location = keys::CurLocationMode.Get();
    run_.sampleInterval = kSampleInterval;
    run_.samples.reserve(GhostRun::kMaxSamples);
    lastElapsed_ = controller->elapsed();
    lastPosition_ = Ground(*rider_);
    run_.samples.push_back(lastPosition_);

    const std::filesystem::path& folder = engine::PersistentDataPath();
    if (folder.empty()) return;
    const std::optional<std::filesystem::path> path =
        GhostRunPath(folder, run_.location, run_.motorbike);
    if (!path) {
        engine::Log::Warning("Time trial: no best run is kept for the motorbike \"" +
                             run_.motorbike + "\" at \"" + run_.location +
                             "\", names the game does not know");
        return;
    }
    const std::filesystem::path& file = *path;
    std::string why;
    best_ = ReadGhostRun(file, run_.motorbike, run_.location, why);
    if (!best_ && std::filesystem::exists(file)) {
        bestRejected_ = true;
        engine::Log::Warning("Time trial: the best run in " + file.string() +
                             " is ignored: " + why);
    }
    if (best_ && ghostBikePrefab) {
        ghost_ = engine::Instantiate(ghostBikePrefab);
        MoveGhost(lastElapsed_);
    }
}

void TimeTrialSplits::Update() {
    const float elapsed = controller->elapsed();
    if (recording_) Record(elapsed);
    if (ghost_) MoveGhost(elapsed);
}

void TimeTrialSplits::Record(float elapsed) {
    // Samples fall between frames: each is put where the rider was at its time.
    const glm::vec2 now = Ground(*rider_);
    const float span = elapsed - lastElapsed_;
    float due = kSampleInterval * static_cast<float>(run_.samples.size());
    while (due <= elapsed && span > 0.0f) {
        if (run_.samples.size() == GhostRun::kMaxSamples) {
            // Far longer than a race can last: this one is kept no more.
            recording_ = false;
            return;
        }
        run_.samples.push_back(lastPosition_ +
                               (now - lastPosition_) * ((due - lastElapsed_) / span));
        due += kSampleInterval;
    }
    lastPosition_ = now;
    lastElapsed_ = elapsed;
}

void TimeTrialSplits::MoveGhost(float elapsed) {
    const GhostRun& best = *best_;
    if (elapsed > best.duration()) {
        ghost_->SetActive(false);
        return;
    }
    const glm::vec2 at = best.PositionAt(elapsed);
    const glm::vec2 ahead = best.PositionAt(elapsed + kSampleInterval) - at;
    const glm::vec2 rider = Ground(*rider_);
    ghost_->SetActive(std::abs(at.y - rider.y) >= kGhostHiddenWithin ||
                      std::abs(at.x - rider.x) >= kGhostHiddenAcross);
    // The ghost faces where its line goes: -z unless it steers.
    const float heading = glm::dot(ahead, ahead) > 0.0f
                              ? std::atan2(ahead.x, ahead.y) * engine::math::kRadToDeg
                              : 180.0f;
    ghost_->transform().SetPositionAndRotation({at.x, 0.0f, at.y},
                                               engine::math::EulerToQuat({0.0f, heading, 0.0f}));
}

void TimeTrialSplits::MarkPassed(int mark, float elapsed) {
    run_.markTimes[static_cast<std::size_t>(mark)] = elapsed;
    if (best_) {
        const float split = elapsed - best_->markTimes[static_cast<std::size_t>(mark)];
        lastSplit_ = split;
        engine::GameObject* label =
            engine::Instantiate(split <= 0.0f ? splitLabelAhead : splitLabelBehind,
                                &controller->gameUIController->centerAnchor->transform());
        label->GetComponentInChildren<engine::ui::Label>()->text = SplitText(split);
    }
    if (mark != kTimeTrialMarks - 1) return;
    if (recording_) Record(elapsed);
    const bool kept = recording_ && (!best_ || elapsed < best_->finishTime());
    recording_ = false;
    if (kept) KeepRun();
}

void TimeTrialSplits::KeepRun() {
    const std::optional<std::filesystem::path> path =
        GhostRunPath(engine::PersistentDataPath(), run_.location, run_.motorbike);
    if (engine::PersistentDataPath().empty() || !path) return;
    const std::filesystem::path& file = *path;
    if (bestRejected_) {
        // The refused file is the player's: it goes aside, not away.
        std::filesystem::path aside = file;
        aside += ".rejected";
        std::error_code error;
        std::filesystem::rename(file, aside, error);
        if (error) {
            engine::Log::Warning("Time trial: the new best run is not kept, as " + file.string() +
                                 " cannot be moved aside: " + error.message());
            return;
        }
        bestRejected_ = false;
    }
    std::string error;
    if (WriteGhostRun(file, run_, error)) {
        engine::Log::Info("Time trial: a new best run on " + run_.motorbike + " at " +
                          run_.location + ", " + FixedText(run_.finishTime(), 1) + " s, kept in " +
                          file.string());
    } else {
        engine::Log::Warning("Time trial: the best run could not be kept: " + error);
    }
}

}  // namespace game
