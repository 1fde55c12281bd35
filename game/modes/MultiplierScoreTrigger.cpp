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
#include "game/modes/TimeTrialController.h"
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
    MakeLabels(left_, closeOvertakeAddScoreLabel_L);
    MakeLabels(right_, closeOvertakeAddScoreLabel_R);
    if (!isItTimeTrialMode) return;
    if (const engine::GameObject* trial =
            engine::GameObject::Find(object_name::TimeTrialController))
        timeTrialController = trial->GetComponent<TimeTrialController>();
}

void MultiplierScoreTrigger::MakeLabels(SideLabels& side, const engine::Prefab& prefab) {
    for (engine::ui::Label*& label : side.labels) {
        engine::GameObject* made =
            engine::Instantiate(prefab, &gameUIController->centerAnchor->transform());
        label = made->GetComponentInChildren<engine::ui::Label>();
        made->SetActive(false);
    }
}

void MultiplierScoreTrigger::ShowLabel(SideLabels& side) {
    engine::ui::Label& label = *side.labels[side.next];
    side.next = (side.next + 1) % side.labels.size();
    label.text =
        isItTimeTrialMode ? "0.1s" : std::to_string(playerScore->multiplier_k * kBonusScore);
    // Shown again while it still rises, it starts over.
    label.gameObject().SetActive(false);
    label.gameObject().SetActive(true);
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
    ShowLabel(passedOnTheLeft ? left_ : right_);

    if (!isItTimeTrialMode)
        playerScore->AddBonusScore(kBonusScore);
    else if (timeTrialController)
        timeTrialController->AddTime(kTimeTrialBonusSeconds);
}

}  // namespace game
