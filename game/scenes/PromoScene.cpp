#include "game/scenes/PromoScene.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/content/menu/Showcase.h"
#include "game/menu/PromoVideoController.h"

namespace game {

void RegisterPromoScene() {
    engine::SceneManager::Register(kPromoSceneName, kPromoSceneBuildIndex, BuildPromoScene);
}

void BuildPromoScene(engine::Scene&) {
    const content::Showcase showcase = content::BuildShowcase(content::ShowcaseFraming::Centred);
    std::array<engine::GameObject*, 4> bikes{};
    for (size_t i = 0; i < bikes.size(); ++i) {
        bikes[i] =
            engine::Instantiate(content::ShowcaseBikeTemplate(kMotorbikeNames[i]), showcase.stand);
        bikes[i]->SetActive(false);
    }
    auto* promo =
        engine::GameObject::Create("PromoVideoController")->AddComponent<PromoVideoController>();
    promo->bike1 = bikes[0];
    promo->bike2 = bikes[1];
    promo->bike3 = bikes[2];
    promo->bike4 = bikes[3];
}

}  // namespace game
