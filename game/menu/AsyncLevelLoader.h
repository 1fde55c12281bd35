#pragma once
// The preloader's loader, on the preloader panels of the main menu and of the game scene: when
// its panel is first shown it waits 2 s, then loads "Game" in the background with activation
// held, and lets the loaded scene take over once 2 s of game clock have passed and the load is
// done; 12 s after the panel appeared the new scene takes over regardless. So the panel shows
// for at least 2 s and at most about 12 s.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class AsyncOperation;
}

namespace game {

class AsyncLevelLoader : public engine::Component {
  public:
    std::shared_ptr<engine::AsyncOperation> asyncOperation;  ///< the background load of "Game"
    bool doneLoadingScene = false;    ///< the load reached the point where it waits to swap
    float loadingTime = 2.0f;         ///< game clock before which the swap is not allowed (s)
    bool allowStartAdsLoader = true;  ///< the first frame has not been seen yet
    float timeOutAdsTime = 0.0f;      ///< game clock after which the swap is forced (s)

    void Start() override;
    void Update() override;

    /// Starts the background load of "Game" now, with activation held.
    void StartLoading();
    /// Lets the loaded scene replace this one once loadingTime has passed and the load is done.
    void AllowLevelActivation();

    /// How long after the panel appears the swap is forced (s).
    static constexpr float kActivationTimeout = 12.0f;

  private:
    engine::Routine WaitThenLoad();
};

}  // namespace game
