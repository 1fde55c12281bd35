#pragma once
// The icons of the modes' HUD panels, drawn as shapes into the sprite atlas: the wanted star,
// the bike on the time trial's progress bar, the chequered finish flag, the tick of the
// tutorial's never-again box and its empty box, and the glow of the siren at a screen edge
// (solid at that edge of its cell, fading to nothing at the other).

namespace engine::ui {
class SpriteAtlas;
}

namespace game::content {

inline constexpr const char* kStarIcon = "mode_star";
inline constexpr const char* kBikeIcon = "mode_bike";
inline constexpr const char* kFinishFlagIcon = "mode_finish_flag";
inline constexpr const char* kTickIcon = "mode_tick";
inline constexpr const char* kBoxIcon = "mode_box";
inline constexpr const char* kEdgeGlowLeft = "mode_edge_glow_left";
inline constexpr const char* kEdgeGlowRight = "mode_edge_glow_right";

void AddModeSprites(engine::ui::SpriteAtlas& atlas);

}  // namespace game::content
