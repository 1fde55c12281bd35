#include "game/progress/ChallengesController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {

const std::array<ChallengesController::TickMarkField, kChallengeCount>&
ChallengesController::TickMarkFields() {
    static const std::array<TickMarkField, kChallengeCount> fields{
        &ChallengesController::COLLECT_1000_MEAT_CHALLENGETICK,
        &ChallengesController::COLLECT_5000_MEAT_CHALLENGETICK,
        &ChallengesController::COLLECT_10000_MEAT_CHALLENGETICK,
        &ChallengesController::COLLECT_50000_MEAT_CHALLENGETICK,
        &ChallengesController::COLLECT_100000_MEAT_CHALLENGETICK,
        &ChallengesController::COLLECT_1000000_MEAT_CHALLENGETICK,
        &ChallengesController::COLLECT_5_WINGS_CHALLENGETICK,
        &ChallengesController::COLLECT_10_WINGS_CHALLENGETICK,
        &ChallengesController::COLLECT_15_WINGS_CHALLENGETICK,
        &ChallengesController::COLLECT_20_WINGS_CHALLENGETICK,
        &ChallengesController::COLLECT_25_WINGS_CHALLENGETICK,
        &ChallengesController::COLLECT_5_CROWNS_CHALLENGETICK,
        &ChallengesController::COLLECT_10_CROWNS_CHALLENGETICK,
        &ChallengesController::COLLECT_15_CROWNS_CHALLENGETICK,
        &ChallengesController::COLLECT_20_CROWNS_CHALLENGETICK,
        &ChallengesController::COLLECT_25_CROWNS_CHALLENGETICK,
        &ChallengesController::RUN_1000_METERS_CHALLENGETICK,
        &ChallengesController::RUN_5000_METERS_CHALLENGETICK,
        &ChallengesController::RUN_10000_METERS_CHALLENGETICK,
        &ChallengesController::RUN_50000_METERS_CHALLENGETICK,
        &ChallengesController::RUN_100000_METERS_CHALLENGETICK,
        &ChallengesController::RUN_1000000_METERS_CHALLENGETICK,
    };
    return fields;
}

void ChallengesController::Start() {
    const std::array<Challenge, kChallengeCount>& challenges = Challenges();
    for (size_t i = 0; i < kChallengeCount; ++i) {
        engine::GameObject* mark = this->*TickMarkFields()[i];
        if (!mark) {
            engine::Log::Error("ChallengesController: no tick mark for " +
                               challenges[i].tick->name());
            continue;
        }
        // Only 1 counts as reached: another value a store may hold leaves the mark hidden.
        mark->SetActive(challenges[i].tick->Get() == 1);
    }
}

}  // namespace game
