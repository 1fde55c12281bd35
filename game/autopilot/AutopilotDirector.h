#pragma once
// Puts the autopilot on every rider: an object "Autopilot" that survives scene loads finds
// the rider "Player" of each game scene and gives it an Autopilot. It looks for a rider only
// while it has none, so in a ride it costs nothing. For soak runs it can start a new ride a
// few seconds after each crash, as the main menu's ride button would: the five ride keys go
// back to 0 and the scene the ride is in is loaded again.

#include "engine/core/Component.h"

namespace game {

class Autopilot;

struct AutopilotOptions {
    bool restartAfterCrash = false;  ///< reload the ride's scene after every crash
    float restartDelay = 3.0f;       ///< seconds of game time from the crash to the reload
};

class AutopilotDirector : public engine::Component {
  public:
    AutopilotOptions options;

    /// Gives a rider that has none its autopilot; after a crash, schedules the restart.
    void Update() override;
    /// Lets the rider's autopilot know that no director follows it any more.
    void OnDestroy() override;
    /// The autopilot is going with its rider; the next rider gets a new one.
    void Forget(const Autopilot& autopilot);

    /// The rider's autopilot now; nullptr between rides.
    Autopilot* autopilot() const { return autopilot_; }

  private:
    void RestartRide();

    Autopilot* autopilot_ = nullptr;
    bool restartScheduled_ = false;
};

/// Rides every "Player" from now on by autopilot, in this scene and in every later one. A
/// second call only changes the options.
AutopilotDirector& EnableAutopilot(const AutopilotOptions& options = {});

}  // namespace game
