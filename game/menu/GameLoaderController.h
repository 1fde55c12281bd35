#pragma once
// The splash: 1.8 s after it starts a motorbike crosses the screen with its engine passing
// by (bikeMoveBySound_GO shows), and 4 s later the main menu loads, 5.8 s in all. Any key,
// mouse button or touch goes to the main menu at once, as players of desktop games expect.

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

namespace game {

class GameLoaderController : public engine::Component {
  public:
    engine::GameObject* bikeMoveBySound_GO = nullptr;  ///< the passing motorbike, hidden

    static constexpr float kBikeAfter = 1.8f;      ///< seconds from the start
    static constexpr float kMenuAfterBike = 4.0f;  ///< seconds from the bike

    void Start() override;
    void Update() override;

  private:
    engine::Routine ShowTheBikeThenTheMenu();
    void LoadMainMenu();

    bool loading_ = false;
};

}  // namespace game
