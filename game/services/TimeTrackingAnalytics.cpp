#include "game/services/TimeTrackingAnalytics.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/core/GameNames.h"
#include "game/core/SettingsKeys.h"

namespace game {

void TimeTrackingAnalytics::Awake() {
    engine::Log::Info("****Start Tracking on Awake****");
}

void TimeTrackingAnalytics::Start() {
    engine::DontDestroyOnLoad(&gameObject());
    if (engine::SceneManager::GetActiveScene().name() != scene_name::MainMenu) return;
    keys::StartGameTime.Set(engine::Time::time());
    startNoted_ = true;
}

void TimeTrackingAnalytics::OnApplicationQuit() {
    // A start noted by an earlier run is no start of this one: its clock began again at 0.
    const float since = startNoted_ ? keys::StartGameTime.Get() : 0.0f;
    engine::Log::Info("Tracked time was sent: " + std::to_string(engine::Time::time() - since));
}

}  // namespace game
