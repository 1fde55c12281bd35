#pragma once
// The icons of the screens around the ride, drawn as shapes into the sprite atlas: the
// HUD's back-to-menu house and the video continue's play mark; and the rounded plates of
// its buttons and cards, each drawn for its own proportions so that the corners stay round
// when it is stretched to its size.

#include <string>

#include <glm/vec2.hpp>

namespace engine::ui {
class SpriteAtlas;
}

namespace game::content {

inline constexpr const char* kHomeIcon = "hud_home";
inline constexpr const char* kVideoIcon = "hud_video";

/// Adds the icons and the standard shapes to the atlas; they show once it is built.
void AddScreenSprites(engine::ui::SpriteAtlas& atlas);

/// The name of a plate for a widget of size (virtual pixels) with corners of radius, added
/// to the atlas the first time it is asked for; it shows once the atlas is built.
std::string PlateSprite(engine::ui::SpriteAtlas& atlas, glm::vec2 size, float radius);

}  // namespace game::content
