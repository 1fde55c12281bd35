#pragma once
// The progression screens' icons, drawn as shapes into the sprite atlas: the desert and city
// location icons with their locked forms (the icon faded behind a padlock), and the tick
// mark of a reached challenge.

namespace engine::ui {
class SpriteAtlas;
}

namespace game::content {

inline constexpr const char* kChallengeTickIcon = "ChallengeTick";

/// Adds "DesertIcon_130", "CityIcon_130", their "_Locked" forms and the tick mark (and the
/// standard shapes); they show once the atlas is built.
void AddProgressSprites(engine::ui::SpriteAtlas& atlas);

}  // namespace game::content
