#pragma once
// The showcase sequence for trailers: at high quality, the four motorbikes on show one
// after another: the first for 10 s, the second and third for 15 s each, then the fourth.

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

namespace game {

class PromoVideoController : public engine::Component {
  public:
    engine::GameObject* bike1 = nullptr;
    engine::GameObject* bike2 = nullptr;
    engine::GameObject* bike3 = nullptr;
    engine::GameObject* bike4 = nullptr;

    void Start() override;

  private:
    engine::Routine ShowEachBike();
};

}  // namespace game
