#pragma once
// The locations page's desert and city buttons with their unlock buttons: each location
// button shows the location's icon (its locked form while locked) over the location's name,
// and under it the unlock button with the price. Their controller keeps icons, press effects
// and unlock buttons in step with the flags and the money while the page shows.

#include <glm/vec2.hpp>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {
class UnlockLevelsController;
struct LocationsMenuState;
}  // namespace game

namespace game::content {

inline constexpr const char* kDesertModeButtonName = "DesertModeBtn";
inline constexpr const char* kCityModeButtonName = "CityModeBtn";
inline constexpr const char* kUnlockDesertButtonName = "UnlockDesertModeBtn";
inline constexpr const char* kUnlockCityButtonName = "UnlockCityModeBtn";

struct LocationLocks {
    UnlockLevelsController* controller = nullptr;
    engine::GameObject* desertModeBtn = nullptr;  ///< the menu binds its choice to these
    engine::GameObject* cityModeBtn = nullptr;
};

/// Builds both locations' buttons under page, centred at desertAt and cityAt (offsets from
/// the page's centre), with their icons in the atlas. The unlock buttons unlock at once;
/// menu tells the controller whether the locations page shows.
LocationLocks BuildLocationLocks(engine::Transform& page, LocationsMenuState* menu,
                                 glm::vec2 desertAt, glm::vec2 cityAt);

}  // namespace game::content
