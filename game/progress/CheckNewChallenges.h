#pragma once
// The challenge checker behind the game-over screen's challenge button: one pass ticks every
// challenge reached since the last and pops up a notice with the last one's texts for 2 s.

#include <optional>

#include "engine/core/Component.h"

namespace engine::ui {
class Label;
class Tween;
}  // namespace engine::ui

namespace game {

class CheckNewChallenges : public engine::Component {
  public:
    /// Seconds the notice stays up after a pass that reached something.
    static constexpr float kNoticeSeconds = 2.0f;

    engine::ui::Tween* challengesPopupTP = nullptr;         ///< forward shows the notice
    engine::ui::Label* lastOpenedChallengeText1 = nullptr;  ///< the notice's title line
    engine::ui::Label* lastOpenedChallengeText2 = nullptr;  ///< the notice's second line
    bool showPopup = false;  ///< a pass reached a challenge; the notice is due or showing

    void Start() override;
    /// Tests every open challenge in table order (the ticks written earlier in the pass
    /// count), ticks the reached ones with the lower ones of their families, and shows the
    /// last one's texts. The game-over screen passes the ride's distance as it read it: by the
    /// time the player presses its button the screen has zeroed the ride's stored totals, and
    /// against those no distance challenge could ever be met.
    void CheckChallenges(std::optional<float> rideDistance = {});
    /// Plays the notice back out; reached through the call a pass schedules.
    void HidePopup();
};

}  // namespace game
