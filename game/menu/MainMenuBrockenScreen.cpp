#include "game/menu/MainMenuBrockenScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace game {

void MainMenuBrockenScreen::Start() {
    const int count = static_cast<int>(brokenTextures.size());
    if (count == 0) return;
    const int first = engine::Random::Range(0, count);
    _1st_Texture = brokenTextures[static_cast<size_t>(first)];
    if (count == 1) return;
    // A draw among the others: the first one's place is skipped.
    int second = engine::Random::Range(0, count - 1);
    if (second >= first) ++second;
    _2nd_Texture = brokenTextures[static_cast<size_t>(second)];
}

void MainMenuBrockenScreen::Show1stBreakage() {
    if (_1st_Texture) _1st_Texture->SetActive(true);
}

void MainMenuBrockenScreen::Show2ndBreakage() {
    if (_2nd_Texture) _2nd_Texture->SetActive(true);
}

}  // namespace game
