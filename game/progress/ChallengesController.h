#pragma once
// The challenge list page: before its first frame it shows the tick mark of every reached
// challenge and hides the others. It reflects the ticks as they were when the page was
// made; it does not refresh while it stays open.

#include <array>

#include "engine/core/Component.h"
#include "game/progress/ChallengeTable.h"

namespace engine {
class GameObject;
}

namespace game {

class ChallengesController : public engine::Component {
  public:
    /// Each challenge's tick mark on the page, named like its tick key.
    engine::GameObject* COLLECT_1000_MEAT_CHALLENGETICK = nullptr;
    engine::GameObject* COLLECT_5000_MEAT_CHALLENGETICK = nullptr;
    engine::GameObject* COLLECT_10000_MEAT_CHALLENGETICK = nullptr;
    engine::GameObject* COLLECT_50000_MEAT_CHALLENGETICK = nullptr;
    engine::GameObject* COLLECT_100000_MEAT_CHALLENGETICK = nullptr;
    engine::GameObject* COLLECT_1000000_MEAT_CHALLENGETICK = nullptr;
    engine::GameObject* COLLECT_5_WINGS_CHALLENGETICK = nullptr;
    engine::GameObject* COLLECT_10_WINGS_CHALLENGETICK = nullptr;
    engine::GameObject* COLLECT_15_WINGS_CHALLENGETICK = nullptr;
    engine::GameObject* COLLECT_20_WINGS_CHALLENGETICK = nullptr;
    engine::GameObject* COLLECT_25_WINGS_CHALLENGETICK = nullptr;
    engine::GameObject* COLLECT_5_CROWNS_CHALLENGETICK = nullptr;
    engine::GameObject* COLLECT_10_CROWNS_CHALLENGETICK = nullptr;
    engine::GameObject* COLLECT_15_CROWNS_CHALLENGETICK = nullptr;
    engine::GameObject* COLLECT_20_CROWNS_CHALLENGETICK = nullptr;
    engine::GameObject* COLLECT_25_CROWNS_CHALLENGETICK = nullptr;
    engine::GameObject* RUN_1000_METERS_CHALLENGETICK = nullptr;
    engine::GameObject* RUN_5000_METERS_CHALLENGETICK = nullptr;
    engine::GameObject* RUN_10000_METERS_CHALLENGETICK = nullptr;
    engine::GameObject* RUN_50000_METERS_CHALLENGETICK = nullptr;
    engine::GameObject* RUN_100000_METERS_CHALLENGETICK = nullptr;
    engine::GameObject* RUN_1000000_METERS_CHALLENGETICK = nullptr;

    /// The tick-mark fields in the order of the challenge table.
    using TickMarkField = engine::GameObject* ChallengesController::*;
    static const std::array<TickMarkField, kChallengeCount>& TickMarkFields();

    void Start() override;
};

}  // namespace game
