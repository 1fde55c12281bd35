#pragma once
// "Promo" (build index 4): the showroom without the menu, the four motorbikes taking the
// stand in turn, for trailers and screenshots.

#include "game/core/GameNames.h"

namespace engine {
class Scene;
}

namespace game {

inline constexpr const char* kPromoSceneName = scene_name::Promo.data();
inline constexpr int kPromoSceneBuildIndex = 4;

void RegisterPromoScene();
void BuildPromoScene(engine::Scene& scene);

}  // namespace game
