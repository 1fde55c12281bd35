#include "game/world/Randomizator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/core/GameNames.h"
#include "game/core/SettingsKeys.h"

namespace game {
namespace {
constexpr int kMediumGraphics = 1;
}  // namespace

void Randomizator::OnEnable() {
    if (allowEmptyChoice && engine::Random::Range(0, 3) != 1) return;
    if (items.empty()) return;
    engine::GameObject* item =
        items[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(items.size())))];
    if (!item->CompareTag(tag::HighEndVideoSettingsElmnt)) {
        item->SetActive(true);
        return;
    }
    const int graphics = keys::GraphicsSettings.Get();
    if (graphics <= 0) return;
    item->SetActive(true);
    if (graphics == kMediumGraphics) {
        if (engine::Transform* shadow = item->transform().Find(kShadowChildName))
            shadow->gameObject().SetActive(false);
        if (allowEmptyChoice) engine::Log::Debug("worked!!!!!!!");
    }
}

void Randomizator::OnDisable() {
    for (engine::GameObject* item : items) {
        if (item->activeSelf()) item->SetActive(false);
    }
}

}  // namespace game
