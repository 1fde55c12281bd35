#include "game/menu/PromoVideoController.h"

#include "engine/core/GameObject.h"
#include "engine/render/QualitySettings.h"

namespace game {

void PromoVideoController::Start() {
    StartRoutine(ShowEachBike());
}

engine::Routine PromoVideoController::ShowEachBike() {
    engine::render::QualitySettings::SetQualityLevel(2);
    bike1->SetActive(true);
    co_await engine::Wait{10.0f};
    bike1->SetActive(false);
    bike2->SetActive(true);
    co_await engine::Wait{15.0f};
    bike2->SetActive(false);
    bike3->SetActive(true);
    co_await engine::Wait{15.0f};
    bike3->SetActive(false);
    bike4->SetActive(true);
}

}  // namespace game
