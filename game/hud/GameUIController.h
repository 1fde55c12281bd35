#pragma once
// The in-game HUD on the object "GUI_CONTROLLER": the references to its widgets and
// panels that the ride's components drive.

#include <array>

#include "engine/core/Component.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine
namespace engine::ui {
class Label;
class Panel;
class Sprite;
}  // namespace engine::ui

namespace game {

class GameUIController : public engine::Component {
  public:
    GameUIController() = default;
    ~GameUIController() override;

    engine::GameObject* brakesDriftDangeurIcon = nullptr;  ///< warning shown while drifting
    engine::ui::Sprite* rearUpBtn_Sprite = nullptr;        ///< wheelie button, shows the charge
    engine::ui::Label* speedLbl = nullptr;                 ///< the displayed speed
    engine::ui::Label* PlayerScoreGUI = nullptr;           ///< the score
    engine::ui::Label* DistanceUILbl = nullptr;            ///< the distance, under the score
    engine::ui::Sprite* multiplierBgSprite = nullptr;      ///< the multiplier badge
    engine::ui::Label* multiplierLabel = nullptr;          ///< the multiplier on the badge
    engine::ui::Panel* centerAnchor = nullptr;  ///< the close-overtake bonuses rise from here
    /// Cracked-glass images over the whole screen, hidden; a crash shows one of them.
    std::array<engine::GameObject*, 3> brokenScreens{};
    engine::AudioSource* bgMusicAudioSource = nullptr;  ///< the music, silenced by a crash
};

}  // namespace game
