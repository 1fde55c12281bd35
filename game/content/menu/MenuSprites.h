#pragma once
// The menus' icons, drawn as shapes into the sprite atlas: the page buttons' icons (ride,
// garage, settings, info, rate, quit, challenges, privacy), the four modes' icons, the
// highway's location icon, and the selection frame that marks a chosen mode or location.
// The crack images of the crash come along for the menu's cracked-glass decoration.

#include <glm/vec2.hpp>

namespace engine::ui {
class SpriteAtlas;
}

namespace game::content {

inline constexpr const char* kMenuFrame = "menu_frame";  ///< a rounded outline
inline constexpr const char* kMenuHighwayIcon = "HighwayIcon_130";
inline constexpr const char* kMenuPlayIcon = "menu_play";
inline constexpr const char* kMenuGearIcon = "menu_gear";
inline constexpr const char* kMenuInfoIcon = "menu_info";
inline constexpr const char* kMenuGarageIcon = "menu_garage";
inline constexpr const char* kMenuStarIcon = "menu_star";
inline constexpr const char* kMenuQuitIcon = "menu_quit";
inline constexpr const char* kMenuTrophyIcon = "menu_trophy";
inline constexpr const char* kMenuPrivacyIcon = "menu_privacy";
inline constexpr const char* kMenuOneWayIcon = "menu_one_way";
inline constexpr const char* kMenuTwoWayIcon = "menu_two_way";
inline constexpr const char* kMenuPursuitIcon = "menu_pursuit";
inline constexpr const char* kMenuTimeTrialIcon = "menu_time_trial";

/// The rounded rect that keeps round corners at a widget's size: a button's long pill, a
/// card's gentle corners, a tile's.
const char* RoundedShapeFor(glm::vec2 size);

/// Adds the icons, the crack images and the standard shapes; they show once it is built.
void AddMenuSprites(engine::ui::SpriteAtlas& atlas);

}  // namespace game::content
