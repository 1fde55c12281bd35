#include "game/world/HazardLights.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void HazardLights::Update() {
    const bool lit = std::fmod(engine::Time::time(), period) < period * 0.5f;
    if (lit == lit_) return;
    lit_ = lit;
    for (engine::GameObject* lamp : lamps) lamp->SetActive(lit);
}

}  // namespace game
