#pragma once
// The leaderboard panel as the leaderboard front end opens it: over the screen the player is
// on, one mode's table, or every mode's behind a tab each. The look is the content's; this
// base tells the front end while a panel is open, however it goes (a scene load takes it).

#include <memory>

#include "engine/core/Component.h"

namespace game {

class LeaderboardView : public engine::Component {
  public:
    /// The panel now open, shared with the front end; cleared when this one goes.
    struct Slot {
        LeaderboardView* open = nullptr;
    };
    std::shared_ptr<Slot> slot;

    /// Shows the table of the mode (0..3); with allModes, tabs to the other modes' tables.
    virtual void Open(int mode, bool allModes) = 0;
    /// Takes the panel off the screen; the front end sees it closed at once.
    void Close();

    void OnDestroy() override;
};

}  // namespace game
