#pragma once
// The cracked glass a crash leaves over the rider's view: three images drawn by code into
// the sprite atlas, each with its own point of impact, cracks running out from it to the
// edges and rings of cracks round it. A crash shows one of them over the whole HUD.

#include <array>

namespace engine {
class GameObject;
}
namespace engine::ui {
class SpriteAtlas;
}

namespace game {

class GameUIController;

/// Atlas names of the three images.
inline constexpr std::array<const char*, 3> kBrokenScreenSprites{
    "broken_screen_1", "broken_screen_2", "broken_screen_3"};

/// Adds the three images to the atlas; call before the atlas is built.
void AddBrokenScreenShapes(engine::ui::SpriteAtlas& atlas);

/// Makes the three images as hidden widgets filling hudRoot (a widget or the UiRoot's
/// object) and hands them to the HUD. Made after the HUD's controls they draw over them.
void AddBrokenScreens(engine::GameObject& hudRoot, GameUIController& hud);

}  // namespace game
