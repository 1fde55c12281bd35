#pragma once
// The in-game HUD's icons, drawn as shapes into the sprite atlas: pause, throttle and brake
// chevrons, horn, wheelie, the drift-danger warning and the loading wheel.

namespace engine::ui {
class SpriteAtlas;
}

namespace game::content {

inline constexpr const char* kPauseIcon = "hud_pause";
inline constexpr const char* kThrottleIcon = "hud_chevrons_up";
inline constexpr const char* kBrakeIcon = "hud_chevrons_down";
inline constexpr const char* kHornIcon = "hud_horn";
inline constexpr const char* kWheelieIcon = "hud_wheelie";
inline constexpr const char* kWarningIcon = "hud_warning";
inline constexpr const char* kLoaderIcon = "hud_loader";  ///< a loading wheel

/// Adds the HUD's icons and the standard shapes to the atlas; they show once it is built.
void AddHudSprites(engine::ui::SpriteAtlas& atlas);

}  // namespace game::content
