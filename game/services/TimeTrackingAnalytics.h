#pragma once
// The play-time tracker: it notes the game clock under "StartGameTime" when it starts in the
// main menu, survives every scene after, and when the program ends logs the time since then
// ("Tracked time was sent: " and the seconds). Nothing is sent anywhere. The main menu makes
// it when there is none yet (content's AddMainMenuServices), so the time counts from the
// run's first main menu and the program ends with one line, however often the menu loads.

#include "engine/core/Component.h"

namespace game {

class TimeTrackingAnalytics : public engine::Component {
  public:
    void Awake() override;
    void Start() override;
    void OnApplicationQuit() override;

  private:
    bool startNoted_ = false;
};

}  // namespace game
