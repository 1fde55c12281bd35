#pragma once
// The vertex colours of the game's art: bright, a little warm, readable on a phone in daylight.
// Colours are display values (the renderer applies no gamma).

#include <glm/vec4.hpp>

namespace game::content::palette {

inline constexpr glm::vec4 Asphalt{0.34f, 0.35f, 0.38f, 1.0f};
inline constexpr glm::vec4 AsphaltShoulder{0.30f, 0.31f, 0.33f, 1.0f};
inline constexpr glm::vec4 LineWhite{0.96f, 0.96f, 0.93f, 1.0f};
inline constexpr glm::vec4 LineYellow{0.98f, 0.78f, 0.14f, 1.0f};
inline constexpr glm::vec4 Grass{0.40f, 0.66f, 0.27f, 1.0f};
inline constexpr glm::vec4 GrassDark{0.32f, 0.56f, 0.24f, 1.0f};
inline constexpr glm::vec4 Field{0.70f, 0.72f, 0.32f, 1.0f};
inline constexpr glm::vec4 Hill{0.36f, 0.58f, 0.34f, 1.0f};
inline constexpr glm::vec4 Barrier{0.78f, 0.80f, 0.83f, 1.0f};
inline constexpr glm::vec4 BarrierPost{0.52f, 0.54f, 0.58f, 1.0f};
inline constexpr glm::vec4 Reflector{1.0f, 0.62f, 0.12f, 1.0f};
inline constexpr glm::vec4 TreeTrunk{0.45f, 0.31f, 0.20f, 1.0f};
inline constexpr glm::vec4 Pine{0.18f, 0.48f, 0.28f, 1.0f};
inline constexpr glm::vec4 PineLight{0.26f, 0.58f, 0.30f, 1.0f};
inline constexpr glm::vec4 Leaves{0.38f, 0.64f, 0.22f, 1.0f};
inline constexpr glm::vec4 SignGreen{0.05f, 0.45f, 0.28f, 1.0f};
inline constexpr glm::vec4 SignBlue{0.10f, 0.32f, 0.70f, 1.0f};
inline constexpr glm::vec4 SignRed{0.85f, 0.12f, 0.10f, 1.0f};
inline constexpr glm::vec4 SignWhite{0.97f, 0.97f, 0.97f, 1.0f};
inline constexpr glm::vec4 Metal{0.62f, 0.64f, 0.68f, 1.0f};
inline constexpr glm::vec4 Concrete{0.76f, 0.74f, 0.70f, 1.0f};
inline constexpr glm::vec4 ConcreteDark{0.60f, 0.58f, 0.55f, 1.0f};
inline constexpr glm::vec4 Roof{0.72f, 0.28f, 0.20f, 1.0f};
inline constexpr glm::vec4 Wall{0.95f, 0.90f, 0.78f, 1.0f};
inline constexpr glm::vec4 Billboard{0.98f, 0.80f, 0.16f, 1.0f};

inline constexpr glm::vec4 Tyre{0.10f, 0.10f, 0.11f, 1.0f};
inline constexpr glm::vec4 Chrome{0.82f, 0.84f, 0.88f, 1.0f};
inline constexpr glm::vec4 Engine{0.28f, 0.29f, 0.31f, 1.0f};
inline constexpr glm::vec4 Seat{0.12f, 0.12f, 0.13f, 1.0f};
inline constexpr glm::vec4 Glove{0.14f, 0.14f, 0.16f, 1.0f};
inline constexpr glm::vec4 Jacket{0.16f, 0.20f, 0.30f, 1.0f};
inline constexpr glm::vec4 Jeans{0.20f, 0.28f, 0.45f, 1.0f};
inline constexpr glm::vec4 Boot{0.20f, 0.14f, 0.10f, 1.0f};
inline constexpr glm::vec4 DialFace{0.06f, 0.06f, 0.07f, 1.0f};
inline constexpr glm::vec4 DialMark{0.95f, 0.95f, 0.95f, 1.0f};
inline constexpr glm::vec4 Needle{1.0f, 0.25f, 0.10f, 1.0f};
inline constexpr glm::vec4 HeadlightGlass{1.0f, 0.97f, 0.85f, 1.0f};
inline constexpr glm::vec4 MirrorGlass{0.70f, 0.80f, 0.92f, 1.0f};
inline constexpr glm::vec4 Windscreen{0.45f, 0.55f, 0.65f, 1.0f};

}  // namespace game::content::palette
