#pragma once
// The tutorial panel over the HUD in the first rides: the controls as the player has them
// (the tilt, throttle, brake and drift, horn and wheelie), with two buttons. "Got it" closes it
// for this ride, and it shows again at the next; "Don't show again" ticks its box for 0.7 s
// and closes it for good ("AllowShowTutorial"). Either way the panel fades out, and the start
// sequence (StartSavannaStage) may start the ride ("AllowPlayJungle" 1). The ride already
// runs while the panel shows.

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}  // namespace engine
namespace engine::ui {
class Button;
class TweenPlayer;
}  // namespace engine::ui

namespace game {

/// Where the tutorial is, as the trace shows it.
enum class TutorialState {
    Shown,    ///< over the HUD, waiting for a button
    Closing,  ///< a button was pressed: the tick, then the fade
    Hidden,   ///< never shown this ride, or faded out
};

/// "shown", "closing", "hidden".
const char* TutorialStateName(TutorialState state);

class GameTutorialsController : public engine::Component {
  public:
    /// From the never-again press to the fade (s): the tick shows meanwhile.
    static constexpr float kCheckMarkSeconds = 0.7f;

    engine::ui::Button* ignoreBtn = nullptr;    ///< closes it this time
    engine::ui::Button* dontShowBtn = nullptr;  ///< closes it for good
    engine::ui::TweenPlayer* bgTC = nullptr;    ///< the panel's fade-out
    engine::GameObject* checkSprite = nullptr;  ///< the never-again button's tick

    /// Hides the panel for good once the player has asked never to see it again.
    void Awake() override;
    /// Binds the buttons and the end of the fade.
    void Start() override;

    void IgnoreButton();
    void DontShowButton();
    /// The fade after the tick, for good.
    void BG_TC();
    /// The fade is over: the panel goes.
    void DiactivateTutorial();

    TutorialState state() const;
};

}  // namespace game
