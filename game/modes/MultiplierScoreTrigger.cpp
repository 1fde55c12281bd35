#include "game/modes/MultiplierScoreTrigger.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RequiredLookup.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "game/core/GameNames.h"
#include "game/core/SettingsKeys.h"
#include "game/hud/GameUIController.h"
#include "game/modes/PlayerScoreUGUI.h"
#include "game/ride/PlayerControls.h"

namespace game {
namespace {

// The speedometer reading from which a pass counts.
constexpr float kCloseOvertakeSpeed = 100.0f;

}  // namespace

void MultiplierScoreTrigger::Start() {
    gameUIController =
        &engine::FindRequiredComponent<GameUIController>(*this, object_name::GuiController);
    isItTimeTrialMode = keys::CurGamenMode.Get() == mode::TimeTrialMode;
}

void MultiplierScoreTrigger::OnTriggerEnter(engine::Collider& other) {
    const engine::GameObject& car = other.gameObject();
    if (!playerControls->isMetricSystem || playerControls->curSpeedMetric < kCloseOvertakeSpeed ||
        !car.CompareTag(tag::Car) || car.name == object_name::PoliceCar)
        return;
    if (enteredCount_ < entered_.size()) entered_[enteredCount_++] = &car;
}

void MultiplierScoreTrigger::LateUpdate() {
    // The front ray judges the same physics step in the frame's updates: a car that entered
    // the zone as the rider ran into it has ended the ride by now.
    if (playerControls->CurrentGameState != GameState::Dead)
        for (size_t i = 0; i < enteredCount_; ++i) CountCloseOvertake(*entered_[i]);
    enteredCount_ = 0;
}

void MultiplierScoreTrigger::CountCloseOvertake(const engine::GameObject& car) {
    playerControls->AddCloseOvertacke();

    const bool passedOnTheLeft = car.transform().position().x > transform().position().x;
    engine::GameObject* label = engine::Instantiate(
        passedOnTheLeft ? closeOvertakeAddScoreLabel_L : closeOvertakeAddScoreLabel_R,
        &gameUIController->centerAnchor->transform());
    label->GetComponentInChildren<engine::ui::Label>()->text =
        isItTimeTrialMode ? "0.1s" : std::to_string(playerScore->multiplier_k * kBonusScore);

    if (!isItTimeTrialMode) playerScore->AddBonusScore(kBonusScore);
}

}  // namespace game
