#pragma once

namespace game {

/// Offers the main menu to `--trace` under "MainMenuUIController": the six page flags,
/// curBikesNum, the stored choices "CurGamenMode", "CurLocationMode" and "MotorbikeName",
/// and "TotalMoney". Call once at start-up.
void RegisterMenuTraceFields();

}  // namespace game
