#include "game/services/LeaderboardView.h"

#include "engine/core/GameObject.h"

namespace game {

void LeaderboardView::Close() {
    if (slot && slot->open == this) slot->open = nullptr;
    engine::Destroy(&gameObject());
}

void LeaderboardView::OnDestroy() {
    if (slot && slot->open == this) slot->open = nullptr;
}

}  // namespace game
